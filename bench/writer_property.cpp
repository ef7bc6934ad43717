/*
 * Drives a frame writer with random screen changes and checks that the bytes it sends make an
 * emulated terminal show the intended picture. Each change goes both to the writer and to a model
 * of the window; the writer's bytes return through a callback into the emulator. After each
 * frame's flush the emulated cells and cursor are compared with the model, and the first
 * difference ends the run with the frame's changes and bytes as its message. The emulator must
 * exist before the writer sends anything, because the callback feeds it directly.
 */
#include "writer_property.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/terminal/frame_writer.h"
#include "platform/terminal/terminfo.h"
#include "platform/terminal/terminfo_output.h"
#include "platform/text/cp437.h"
#include "vt_screen.h"

namespace bench {

namespace {

using platform::Cell;
using platform::FrameWriter;
using platform::ShownCell;
using platform::WindowSize;

// The bits have the values they have in VtCell::flags; flags outside these three are left out of
// the comparison.
enum Flag : std::uint8_t { Bold = 1, Blink = 16, Reverse = 32 };
constexpr std::uint8_t kComparedFlags = Bold | Blink | Reverse;

// The first is the starting size. Each needs at least 2 rows and 3 columns, or the ranges box()
// picks from would be empty.
constexpr WindowSize kWindows[] = {{25, 80}, {24, 80}, {30, 100}, {43, 80}, {50, 132}};

platform::TerminalCapabilities CapabilitiesOf(const std::string& term) {
  auto caps = platform::ReadTerminalCapabilities(term);
  if (!caps) throw std::runtime_error("no terminfo entry for " + term);
  return *caps;
}

// The ASCII character set of a bare locale other than UTF-8.
platform::CharacterSet CharacterSetOf(bool utf8) {
  platform::CharacterSet set;
  set.utf8 = utf8;
  if (!utf8) {
    set.shows = [](char32_t cp) { return cp >= U' ' && cp < 0x7F; };
    set.encode = [](char32_t cp) { return std::string(1, cp < 0x80 ? static_cast<char>(cp) : '?'); };
  }
  return set;
}

std::string Escaped(const std::string& bytes) {
  std::ostringstream out;
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    // ESC [ H comes out as \E[H, and a newline as \xa, without a leading zero.
    if (b == 0x1b) {
      out << "\\E";
    } else if (b < 0x20 || b >= 0x7f) {
      out << "\\x" << std::hex << static_cast<int>(b) << std::dec;
    } else {
      out << b;
    }
  }
  return out.str();
}

std::string Utf8(char32_t cp) {
  std::string s;
  platform::AppendUtf8(s, cp);
  return s;
}

// Holds the writer, the emulated terminal it writes to, and the model of what should be visible.
// Places in the window and model count from 0, the emulator's from 1. The writer's callback holds
// this object's address, so a Checker must stay where it was built.
class Checker {
 public:
  explicit Checker(const WriterRun& run)
      : run_(run),
        caps_(CapabilitiesOf(run.term)),
        rng_(run.seed),
        writer_(caps_, run.mode, CharacterSetOf(run.utf8), kWindows[0], [this](std::string_view b) { sent(b); }) {
    // The string holds pairs: the letter the writer sends in the line-drawing set, then the byte
    // whose glyph it selects. A last character without a partner is ignored.
    for (std::size_t i = 0; i + 1 < caps_.acsc.size(); i += 2) {
      lineDrawingBytes_[static_cast<unsigned char>(caps_.acsc[i]) & 0x7F] =
          static_cast<unsigned char>(caps_.acsc[i + 1]);
    }
    // This creates the emulator, so it must come before enter(), whose bytes are fed to it.
    newTerminal(kWindows[0]);
    writer_.enter();
  }

  WriterRunResult run() {
    WriterRunResult result;
    for (int frame = 0; frame < run_.frames; ++frame) {
      // The first clearing also drops what enter() sent from the constructor; those bytes remain
      // in the total.
      frameBytes_.clear();
      ops_.clear();
      const int changes = pick(1, 5);
      for (int i = 0; i < changes; ++i) change();
      writer_.flush();
      if (std::string why = mismatch(); !why.empty()) {
        result.failure = run_.term + " frame " + std::to_string(frame) + ": " + why + "\n  changes:" + ops_ +
                         "\n  frame bytes: " + Escaped(frameBytes_);
        return result;
      }
      result.frames = frame + 1;
    }
    result.bytes = bytes_;
    return result;
  }

 private:
  // Every random choice is drawn here, so a seed repeats a run with the same standard library.
  // Adding or reordering a draw changes everything that follows it.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }

  void sent(std::string_view bytes) {
    screen_->feed(bytes);
    frameBytes_.append(bytes);
    bytes_ += bytes.size();
  }

  // A terminal of the new size, showing what the shell left there.
  void newTerminal(WindowSize window) {
    // Set first, because scribble() and the model take their size from it.
    window_ = window;
    if (screen_) {
      // The same emulator goes on, so the modes and attributes the writer set earlier are still in
      // force after a resize.
      screen_->resize(window.rows, window.cols);
    } else {
      screen_.emplace(window.rows, window.cols, VtTraits{caps_.bce, caps_.am && !caps_.xenl});
    }
    scribble();
    model_.assign(static_cast<std::size_t>(window.rows * window.cols), ShownCell{});
  }

  // Fills half the window with red letters on yellow, from the top left. The model knows nothing
  // of them, so any the writer fails to clear show up as a mismatch. They bypass sent(), and so
  // stay out of the byte counts.
  void scribble() {
    std::string junk = "\x1b[H\x1b[31;43m";
    for (int i = 0; i < window_.rows * window_.cols / 2; ++i) junk += static_cast<char>('a' + i % 26);
    junk += "\x1b[m";
    screen_->feed(junk);
  }

  // Two draws in five are printable ASCII, and one each falls to the box range, the upper half and
  // the control codes.
  std::uint8_t randomChar() {
    switch (pick(0, 4)) {
      case 0: return static_cast<std::uint8_t>(pick(0xB0, 0xDF));  // box pieces and blocks
      case 1: return static_cast<std::uint8_t>(pick(0x80, 0xFF));
      case 2: return static_cast<std::uint8_t>(pick(0x00, 0x1F));
      default: return static_cast<std::uint8_t>(pick(' ', 0x7E));
    }
  }
  std::uint8_t randomAttr() {
    static constexpr std::uint8_t kCommon[] = {0x07, 0x17, 0x1F, 0x70, 0x4F, 0x08, 0x0F, 0x47, 0x30};
    return chance(50) ? kCommon[pick(0, std::size(kCommon) - 1)] : static_cast<std::uint8_t>(pick(0, 255));
  }

  void cells(int row, int col, const std::vector<Cell>& run) {
    writer_.writeCells(row, col, run);
    // The writer gets the whole run, but the model takes only what fits: 40 cells from column 70
    // of 80 set 10. The rest must neither wrap nor scroll.
    for (std::size_t i = 0; i < run.size() && col + static_cast<int>(i) < window_.cols; ++i) {
      // The writer itself says how a cell should look here, so this checks that the look reaches
      // the screen, not the choice of it.
      model(row, col + static_cast<int>(i)) = writer_.shownCell(run[i]);
    }
  }
  ShownCell& model(int row, int col) { return model_[static_cast<std::size_t>(row * window_.cols + col)]; }

  void note(const std::string& op) { ops_ += " " + op; }

  // The limits on the draw are cumulative percentages: 20 for text, 15 for one cell, 12 for a
  // fill, and so on down to 4 for a suspension.
  void change() {
    const int row = pick(0, window_.rows - 1);
    const int col = pick(0, window_.cols - 1);
    const int what = pick(1, 100);
    if (what <= 20) {  // text
      std::vector<Cell> run(static_cast<std::size_t>(pick(1, 40)));
      const std::uint8_t attr = randomAttr();
      const bool oneColour = chance(70);
      for (Cell& c : run) c = {randomChar(), oneColour ? attr : randomAttr()};
      note("text " + std::to_string(row) + "," + std::to_string(col) + "x" + std::to_string(run.size()));
      cells(row, col, run);
    } else if (what <= 35) {  // one cell, as a key typed
      note("cell " + std::to_string(row) + "," + std::to_string(col));
      cells(row, col, {Cell{randomChar(), chance(50) ? std::uint8_t{0x1F} : randomAttr()}});
    } else if (what <= 47) {  // a fill
      const Cell fill{chance(50) ? std::uint8_t{' '} : randomChar(), randomAttr()};
      const int length = pick(1, window_.cols);
      note("fill " + std::to_string(row) + "," + std::to_string(col) + "x" + std::to_string(length));
      cells(row, col, std::vector<Cell>(static_cast<std::size_t>(length), fill));
    } else if (what <= 55) {
      box();
    } else if (what <= 61) {  // the front end's own text
      static constexpr const wchar_t* kTexts[] = {L"\u25B2 PgUp", L"\u25BC PgDn", L"Please enlarge", L"v PgDn"};
      const std::wstring text = kTexts[pick(0, 3)];
      note("frontend text " + std::to_string(row) + "," + std::to_string(col));
      writer_.writeText(row, col, text);
      for (std::size_t i = 0; i < text.size() && col + static_cast<int>(i) < window_.cols; ++i) {
        const auto cp = static_cast<char32_t>(text[i]);
        // This text has no colours of its own. Without UTF-8 the triangles are expected as
        // question marks.
        model(row, col + static_cast<int>(i)) = ShownCell{run_.utf8 || cp < 0x7F ? cp : U'?', false, {}};
      }
    } else if (what <= 68) {
      note("clear row end " + std::to_string(row) + "," + std::to_string(col));
      writer_.clearToRowEnd(row, col);
      for (int c = col; c < window_.cols; ++c) model(row, c) = ShownCell{};
    } else if (what <= 71) {
      background();
    } else if (what <= 85) {
      note("cursor " + std::to_string(row) + "," + std::to_string(col));
      writer_.moveCursor(row, col);
      cursorRow_ = row;
      cursorCol_ = col;
    } else if (what <= 93) {
      cursorShown_ = !cursorShown_;
      note(cursorShown_ ? "show cursor" : "hide cursor");
      writer_.showCursor(cursorShown_);
    } else if (what <= 96) {
      const WindowSize window = kWindows[pick(0, std::size(kWindows) - 1)];
      note("resize " + std::to_string(window.rows) + "x" + std::to_string(window.cols));
      // The terminal changes before the writer is told, and the model starts blank at the new
      // size.
      newTerminal(window);
      writer_.resize(window);
      // A cursor on row 49 of a 50-row window lands on row 23 when the window shrinks to 24.
      cursorRow_ = std::min(cursorRow_, window.rows - 1);
      cursorCol_ = std::min(cursorCol_, window.cols - 1);
      writer_.moveCursor(cursorRow_, cursorCol_);
      // The painter sends every cell again after a resize.
      for (int r = 0; r < window.rows; ++r) cells(r, 0, std::vector<Cell>(static_cast<std::size_t>(window.cols)));
    } else {  // a suspension: the shell writes on the terminal meanwhile
      note("suspend");
      // The model is left alone: by the end of the frame the writer must have restored the whole
      // picture over the shell's letters.
      writer_.leave();
      scribble();
      writer_.enter();
    }
  }

  void box() {
    const int top = pick(0, window_.rows - 2);
    // At least two rows and three columns, so the corners never overlap and there is always a
    // middle.
    const int bottom = pick(top + 1, std::min(window_.rows - 1, top + 12));
    const int left = pick(0, window_.cols - 3);
    const int right = pick(left + 2, std::min(window_.cols - 1, left + 50));
    const std::uint8_t attr = randomAttr();
    const bool dbl = chance(50);
    const auto line = [&](std::uint8_t l, std::uint8_t m, std::uint8_t r) {
      std::vector<Cell> run = {Cell{l, attr}};
      run.insert(run.end(), static_cast<std::size_t>(right - left - 1), Cell{m, attr});
      run.push_back(Cell{r, attr});
      return run;
    };
    note("box " + std::to_string(top) + "," + std::to_string(left) + "-" + std::to_string(bottom) + "," +
         std::to_string(right));
    // Both styles share the horizontal piece 205; only the corners and sides differ.
    cells(top, left, dbl ? line(201, 205, 187) : line(213, 205, 184));
    for (int r = top + 1; r < bottom; ++r) cells(r, left, dbl ? line(186, ' ', 186) : line(179, ' ', 179));
    cells(bottom, left, dbl ? line(200, 205, 188) : line(212, 205, 190));
  }

  // The whole window in one fill, as a screen's background.
  void background() {
    const Cell fill{chance(50) ? std::uint8_t{' '} : std::uint8_t{0xB2}, randomAttr()};
    note("background");
    writer_.clear();
    std::fill(model_.begin(), model_.end(), ShownCell{});
    // Columns from platform::kColumns on stay as clear() left them, blank in the default colours.
    for (int r = 0; r < window_.rows; ++r) {
      cells(r, 0, std::vector<Cell>(static_cast<std::size_t>(std::min(window_.cols, platform::kColumns)), fill));
    }
  }

  // What the terminal shows for a cell the writer was told to show.
  VtCell expected(const ShownCell& c) const {
    VtCell cell;
    cell.ch = c.lineDrawing ? lineDrawingGlyph(static_cast<unsigned char>(c.ch)) : c.ch;
    cell.fg = c.pen.fg;
    cell.bg = c.pen.bg;
    cell.flags =
        static_cast<std::uint8_t>((c.pen.bold ? Bold : 0) | (c.pen.blink ? Blink : 0) | (c.pen.reverse ? Reverse : 0));
    return cell;
  }

  char32_t lineDrawingGlyph(unsigned char letter) const {
    // A letter the terminal's pairs do not name gives byte 0.
    const unsigned char byte = lineDrawingBytes_[letter & 0x7F];
    // This sequence switches to the PC glyphs, where the byte is a CP437 code; otherwise it is
    // looked up in the line-drawing set.
    if (caps_.smacs.find("[11m") != std::string::npos) return platform::Cp437ToUnicode(byte);
    return VtScreen::LineDrawingGlyph(byte);
  }

  // Compares what can be seen rather than every field, since a writer may send a blank in whatever
  // pen is cheapest.
  static bool Matches(const VtCell& shown, const VtCell& want) {
    if (shown.bg == kUnsure) return false;
    const auto blank = [](const VtCell& c) { return c.ch == U' ' && (c.flags & Reverse) == 0; };
    // Only the background of a plain space is visible: a blank in foreground 3 on 4 matches one
    // wanted in 7 on 4.
    if (blank(want)) return blank(shown) && shown.bg == want.bg;
    // A reversed space is painted in its foreground colour, so the background is not compared.
    if (want.ch == U' ') return shown.ch == U' ' && (shown.flags & Reverse) != 0 && shown.fg == want.fg;
    return shown.ch == want.ch && shown.fg == want.fg && shown.bg == want.bg &&
           (shown.flags & kComparedFlags) == want.flags;
  }

  static std::string Describe(const VtCell& c) {
    return "'" + Utf8(c.ch) + "' fg " + std::to_string(c.fg) + " bg " + std::to_string(c.bg) + " flags " +
           std::to_string(c.flags & kComparedFlags);
  }

  std::string mismatch() const {
    for (int r = 0; r < window_.rows; ++r) {
      for (int c = 0; c < window_.cols; ++c) {
        const VtCell want = expected(model_[static_cast<std::size_t>(r * window_.cols + c)]);
        const VtCell& shown = screen_->cell(r + 1, c + 1);
        if (!Matches(shown, want)) {
          return "cell " + std::to_string(r) + "," + std::to_string(c) + " shows " + Describe(shown) + ", wanted " +
                 Describe(want);
        }
      }
    }
    const bool canHide = !caps_.civis.empty();
    if (canHide && screen_->cursorVisible() != cursorShown_) return "the cursor's visibility";
    // The place of a hidden cursor does not matter. A terminal that cannot hide it shows it all
    // the time, so there the place is checked even when the writer was told to hide it.
    if ((cursorShown_ || !canHide) &&
        (screen_->cursorRow() != cursorRow_ + 1 || screen_->cursorCol() != cursorCol_ + 1)) {
      return "the cursor at " + std::to_string(screen_->cursorRow() - 1) + "," +
             std::to_string(screen_->cursorCol() - 1) + ", wanted " + std::to_string(cursorRow_) + "," +
             std::to_string(cursorCol_);
    }
    return {};
  }

  WriterRun run_;
  platform::TerminalCapabilities caps_;
  std::mt19937_64 rng_;
  std::optional<VtScreen> screen_;
  WindowSize window_{};
  // Declared after caps_, which its construction reads; members are built in the order of
  // declaration.
  FrameWriter writer_;
  std::vector<ShownCell> model_;
  std::array<unsigned char, 128> lineDrawingBytes_{};
  // Where moveCursor last asked for it. Drawing does not change it here, so the writer has to put
  // the cursor back after each frame's cells.
  int cursorRow_ = 0;
  int cursorCol_ = 0;
  bool cursorShown_ = true;
  std::string frameBytes_;
  std::string ops_;
  std::size_t bytes_ = 0;
};

}  // namespace

const std::vector<std::string>& ClaimedTerminalTypes() {
  static const std::vector<std::string> kTypes = {
      "xterm", "xterm-256color", "screen", "screen-256color", "tmux-256color",
      "linux", "rxvt-unicode",   "vt100",  "vt220",           "ansi"};
  return kTypes;
}

std::vector<platform::ColorMode> ColorModesOf(const std::string& term) {
  using platform::ColorMode;
  const ColorMode own = platform::ColorModeOf(CapabilitiesOf(term), nullptr);
  // Richest mode first; a type that has neither sixteen nor eight colours runs in Mono alone.
  if (own == ColorMode::Sixteen) return {ColorMode::Sixteen, ColorMode::Eight, ColorMode::Mono};
  if (own == ColorMode::Eight) return {ColorMode::Eight, ColorMode::Mono};
  return {ColorMode::Mono};
}

WriterRunResult RunWriterAgainstEmulator(const WriterRun& run) {
  Checker checker(run);
  return checker.run();
}

}  // namespace bench
