#include "platform/terminal/frame_writer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/terminal/glyphs.h"
#include "platform/text/cp437.h"

namespace platform {

namespace {

constexpr int kShapeBlock = 2;  // terminfo Ss arguments
constexpr int kShapeUnderline = 4;
// Wheel reports only (button events, in the SGR form where the terminal has it).
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1000l";
// Rewriting more cells than this is never cheaper than a move.
constexpr int kMostRewritten = 8;
// A frame that changes more rows than this (a new screen) is painted top to bottom, each
// row starting where the one above ended: choosing the order would cost more time than
// it saves bytes.
constexpr std::size_t kMostReordered = 8;

// Cells all alike, copied in ever larger blocks: the copies go at the speed of memory,
// where a loop stores a cell's fields one by one (a grid is filled at every new screen).
void Fill(std::span<ShownCell> cells, const ShownCell& cell) {
  if (cells.empty()) return;
  cells[0] = cell;
  for (std::size_t done = 1; done < cells.size(); done *= 2) {
    std::copy_n(cells.begin(), std::min(done, cells.size() - done), cells.begin() + static_cast<std::ptrdiff_t>(done));
  }
}

// A grid of `size` cells like `cell`.
void Refill(std::vector<ShownCell>& grid, std::size_t size, const ShownCell& cell) {
  if (grid.size() == size) {
    Fill(grid, cell);
  } else {
    grid.assign(size, cell);
  }
}

// A cell erased with `pen`: only the background stays (as terminals and tmux erase).
ShownCell ErasedWith(const Pen& pen) {
  Pen erased;
  erased.bg = pen.bg;
  return ShownCell{U' ', false, erased};
}

// The vt100 letter of a line-drawing character (as acsc keys them).
char LetterOf(LineGlyph g) {
  switch (g) {
    case LineGlyph::HLine: return 'q';
    case LineGlyph::VLine: return 'x';
    case LineGlyph::UlCorner: return 'l';
    case LineGlyph::UrCorner: return 'k';
    case LineGlyph::LlCorner: return 'm';
    case LineGlyph::LrCorner: return 'j';
    case LineGlyph::LTee: return 't';
    case LineGlyph::RTee: return 'u';
    case LineGlyph::TTee: return 'w';
    case LineGlyph::BTee: return 'v';
    case LineGlyph::Plus: return 'n';
    case LineGlyph::Board: return 'a';
    case LineGlyph::Block: return '0';
    case LineGlyph::UArrow: return '-';
    case LineGlyph::DArrow: return '.';
    case LineGlyph::LArrow: return ',';
    case LineGlyph::RArrow: return '+';
    case LineGlyph::Bullet: return '~';
    case LineGlyph::Diamond: return '`';
    case LineGlyph::Degree: return 'f';
    case LineGlyph::PlusMinus: return 'g';
    case LineGlyph::LessEqual: return 'y';
    case LineGlyph::GreaterEqual: return 'z';
    case LineGlyph::Pi: return '{';
    case LineGlyph::Sterling: return '}';
    case LineGlyph::None: break;
  }
  return 0;
}

// The fewest bytes a parameterised string gives: its text and a digit for each number,
// where it has only the forms of numbers filled in; else the text before its first
// parameter (a condition may leave the rest out, a character may be a NUL that ends it).
std::size_t LeastSize(const std::string& capability) {
  const std::size_t before = std::min(capability.find_first_of("%$"), capability.size());
  std::size_t least = 0;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability[i] == '$') return before;  // padding, taken away
    if (capability[i] != '%') {
      ++least;
      continue;
    }
    const char op = ++i < capability.size() ? capability[i] : '\0';
    if (op == '%' || op == 'd') {
      ++least;
    } else if (op == 'p' && i + 1 < capability.size() && (capability[i + 1] == '1' || capability[i + 1] == '2')) {
      ++i;
    } else if (op == '{' && capability.find('}', i) != std::string::npos) {
      i = capability.find('}', i);
    } else if (op != 'i' && op != '+' && op != '-') {
      return before;
    }
  }
  return least;
}

// Whether a capability the terminal has, of at least `least` bytes, can give a shorter way
// than the best so far; it is then filled in.
template <typename Way>
bool MayBeShorter(const std::string& capability, std::size_t least, const Way& best, bool found) {
  return !capability.empty() && (!found || least < best.size());
}

constexpr std::array<Pen, 256> PensOfAttributes(ColorMode mode) {
  std::array<Pen, 256> pens{};
  for (std::size_t attr = 0; attr < pens.size(); ++attr) pens[attr] = PenOf(static_cast<std::uint8_t>(attr), mode);
  return pens;
}

// The pens of every attribute in each mode, made by the compiler.
constexpr std::array<Pen, 256> kSixteenPens = PensOfAttributes(ColorMode::Sixteen);
constexpr std::array<Pen, 256> kEightPens = PensOfAttributes(ColorMode::Eight);
constexpr std::array<Pen, 256> kMonoPens = PensOfAttributes(ColorMode::Mono);

const std::array<Pen, 256>& PensOf(ColorMode mode) {
  switch (mode) {
    case ColorMode::Sixteen: return kSixteenPens;
    case ColorMode::Eight: return kEightPens;
    case ColorMode::Mono: break;
  }
  return kMonoPens;
}

// Keeps the shorter of the best way so far and `candidate` (the first of two as short).
template <typename Way>
void KeepShorter(Way& best, bool& found, const Way& candidate) {
  if (!found || candidate.size() < best.size()) {
    best = candidate;
    found = true;
  }
}

// "ESC [ digits and semicolons m": a graphics rendition that can be joined to another.
bool IsPlainSgr(std::string_view s) {
  if (s.size() < 3 || s[0] != '\x1b' || s[1] != '[' || s.back() != 'm') return false;
  return std::all_of(s.begin() + 2, s.end() - 1, [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

}  // namespace

FrameWriter::FrameWriter(TerminalCapabilities capabilities, ColorMode mode, CharacterSet charset, WindowSize window,
                         Sink sink)
    : caps_(std::move(capabilities)), mode_(mode), charset_(std::move(charset)), sink_(std::move(sink)) {
  title_ = TitleControlFor(caps_.name, caps_.hs ? caps_.tsl : std::string(), caps_.hs ? caps_.fsl : std::string());
  const std::string probe = Parameterised(caps_.rep, 'X', 2);
  if (probe.size() > 1 && probe[0] == 'X') repeatSuffix_ = caps_.rep;
  shortestErase_ = Parameterised(caps_.ech, 1).size();
  least_ = {LeastSize(caps_.cup), LeastSize(caps_.cud), LeastSize(caps_.cuu), LeastSize(caps_.cuf),
            LeastSize(caps_.cub), LeastSize(caps_.hpa), LeastSize(caps_.vpa)};
  setUpTables();
  resize(window);
}

void FrameWriter::setUpTables() {
  for (std::size_t i = 0; i + 1 < caps_.acsc.size(); i += 2) {
    const auto letter = static_cast<unsigned char>(caps_.acsc[i]);
    if (letter < lineDrawingBytes_.size()) lineDrawingBytes_[letter] = caps_.acsc[i + 1];
  }
  pens_ = PensOf(mode_);
  // An attribute the terminal cannot show is left out, as it would be on the terminal.
  for (Pen& pen : pens_) {
    if (caps_.bold.empty()) pen.bold = false;
    if (caps_.rev.empty()) pen.reverse = false;
    if (caps_.blink.empty()) pen.blink = false;
  }
  for (std::size_t ch = 0; ch < glyphs_.size(); ++ch) {
    const auto byte = static_cast<std::uint8_t>(ch);
    ShownCell& g = glyphs_[ch];
    g.ch = Cp437ToUnicode(byte);
    if (charset_.utf8 || charset_.shows(g.ch)) continue;
    const char letter = LetterOf(LineGlyphOf(byte));
    if (letter != 0 && !caps_.smacs.empty() && lineDrawingBytes_[static_cast<unsigned char>(letter)] != 0) {
      g.ch = static_cast<char32_t>(letter);
      g.lineDrawing = true;
    } else {
      g.ch = ShownGlyphOf(byte, charset_.shows);
    }
  }
}

ShownCell FrameWriter::shownCell(Cell cell) const {
  ShownCell shown = glyphs_[cell.ch];
  shown.pen = pens_[cell.attr];
  return shown;
}

const ShownCell& FrameWriter::heldCell(int row, int col) const { return held_[index(row, col)]; }

void FrameWriter::enter() {
  entering_ = caps_.smcup + caps_.enacs;
  heldKnown_ = false;
  penKnown_ = false;
  lineDrawingOn_ = -1;
  cursorShown_ = -1;
  place_ = Place::Unknown;
}

void FrameWriter::leave() {
  out_.clear();
  openSgr_ = std::string::npos;
  out_ += before_;
  out_ += after_;
  before_.clear();
  after_.clear();
  out_ += caps_.sgr0;
  if (lineDrawingOn_ != 0) out_ += caps_.rmacs;
  out_ += caps_.cnorm;
  out_ += Parameterised(caps_.cup, window_.rows - 1, 0);
  out_ += caps_.rmcup;
  sink_(out_);
  out_.clear();
  enter();
  entering_.clear();
}

void FrameWriter::resize(WindowSize window) {
  window_ = {std::max(1, window.rows), std::max(1, window.cols)};
  const auto cells = static_cast<std::size_t>(window_.rows * window_.cols);
  Refill(wanted_, cells, ShownCell{});
  // What the terminal holds is not known until the next frame erases it all.
  held_.clear();
  heldKnown_ = false;
  place_ = Place::Unknown;
}

void FrameWriter::beep() {
  if (!caps_.bel.empty()) sink_(caps_.bel);
}

void FrameWriter::clear() { Fill(wanted_, ShownCell{}); }

void FrameWriter::writeCells(int row, int col, std::span<const Cell> cells) {
  if (row < 0 || row >= window_.rows || col < 0 || col >= window_.cols) return;
  const std::size_t count = std::min(cells.size(), static_cast<std::size_t>(window_.cols - col));
  ShownCell* shown = &wanted(row, col);
  // Runs of one cell are common (fills, lines): the mapping is made once for each.
  for (std::size_t i = 0; i < count;) {
    const Cell cell = cells[i];
    std::size_t end = i + 1;
    while (end < count && cells[end] == cell) ++end;
    std::fill(shown + i, shown + end, shownCell(cell));
    i = end;
  }
}

void FrameWriter::writeText(int row, int col, std::wstring_view text) {
  if (row < 0 || row >= window_.rows) return;
  for (std::size_t i = 0; i < text.size() && col + static_cast<int>(i) < window_.cols; ++i) {
    const auto cp = static_cast<char32_t>(text[i]);
    const bool shown = charset_.utf8 || charset_.shows(cp);
    wanted(row, col + static_cast<int>(i)) = ShownCell{shown ? cp : U'?', false, Pen{}};
  }
}

void FrameWriter::clearToRowEnd(int row, int col) {
  if (row < 0 || row >= window_.rows) return;
  for (int c = std::max(0, col); c < window_.cols; ++c) wanted(row, c) = ShownCell{};
}

void FrameWriter::moveCursor(int row, int col) {
  wantRow_ = std::clamp(row, 0, window_.rows - 1);
  wantCol_ = std::clamp(col, 0, window_.cols - 1);
}

void FrameWriter::showCursor(bool visible) { wantShown_ = visible; }

void FrameWriter::setCursorShape(CursorShape shape) {
  if (shape == CursorShape::TerminalDefault) {
    after_ += caps_.se;
  } else if (!caps_.ss.empty()) {
    after_ += Parameterised(caps_.ss, shape == CursorShape::Block ? kShapeBlock : kShapeUnderline);
  }
}

void FrameWriter::setMouseReporting(bool on) { before_ += on ? kMouseOn : kMouseOff; }

void FrameWriter::setTitle(const std::string& title) {
  if (title_.start.empty()) return;
  after_ += title_.start + TitleSafeText(title) + title_.end;
}

void FrameWriter::saveTitle() {
  if (title_.stack) after_ += kSaveTitle;
}

void FrameWriter::restoreTitle() {
  if (title_.stack) {
    after_ += kRestoreTitle;
  } else {
    setTitle("");
  }
}

void FrameWriter::flush() {
  out_.clear();
  openSgr_ = std::string::npos;
  out_ += entering_;
  out_ += before_;
  entering_.clear();
  before_.clear();
  // Hidden before the drawing, shown after it: the cursor is not seen running about.
  const bool canHide = !caps_.civis.empty();
  if (!wantShown_ && canHide && cursorShown_ != 0) {
    out_ += caps_.civis;
    cursorShown_ = 0;
  }
  if (!heldKnown_) clearAll();
  const int blankFrom = blankRowsStart();
  paintChangedRows(blankFrom);
  if (blankFrom < window_.rows) eraseToScreenEnd(blankFrom);
  if (wantShown_ || !canHide) moveTo(wantRow_, wantCol_);
  if (wantShown_ && cursorShown_ != 1) {
    out_ += caps_.cnorm;
    cursorShown_ = 1;
  }
  out_ += after_;
  after_.clear();
  if (!out_.empty()) sink_(out_);
}

// Everything erased, in the background most of the frame's blanks have where erasing
// takes the background colour.
void FrameWriter::clearAll() {
  Pen pen;
  if (caps_.bce) {
    std::array<int, 17> blanks{};
    for (const ShownCell& c : wanted_) {
      if (IsBlank(c) && !c.pen.reverse) ++blanks[static_cast<std::size_t>(c.pen.bg + 1)];
    }
    pen.bg = static_cast<std::int8_t>(std::max_element(blanks.begin(), blanks.end()) - blanks.begin() - 1);
  }
  penKnown_ = false;
  setPen(pen);
  out_ += caps_.clear;
  Refill(held_, wanted_.size(), ErasedWith(pen_));
  heldKnown_ = true;
  place_ = Place::Known;
  row_ = 0;
  col_ = 0;
}

// The first of the rows at the window's end that want blanks of one look that erasing
// gives, when erasing them pays; the window's rows when there are none.
int FrameWriter::blankRowsStart() {
  if (caps_.ed.empty()) return window_.rows;
  const ShownCell& last = wanted(window_.rows - 1, window_.cols - 1);
  if (!IsBlank(last) || last.pen.reverse || (!caps_.bce && last.pen.bg != -1)) return window_.rows;
  const auto sameBlank = [&](const ShownCell& c) { return IsBlank(c) && !c.pen.reverse && c.pen.bg == last.pen.bg; };
  int row = window_.rows;
  int differing = 0;
  while (row > 0) {
    const auto begin = wanted_.begin() + static_cast<std::ptrdiff_t>(index(row - 1, 0));
    if (!std::all_of(begin, begin + window_.cols, sameBlank)) break;
    --row;
    for (int c = 0; c < window_.cols && differing <= window_.cols; ++c) {
      differing += LooksSame(held(row, c), wanted(row, c)) ? 0 : 1;
    }
  }
  // A row or more of changes: ed (and a move) costs less than erasing each row.
  return differing > window_.cols ? row : window_.rows;
}

void FrameWriter::eraseToScreenEnd(int row) {
  moveTo(row, 0);
  setErasePen(wanted(row, 0).pen.bg);
  out_ += caps_.ed;
  Fill(std::span(held_).subspan(index(row, 0)), ErasedWith(pen_));
}

// The rows above `end` with changes, each next the one cheapest to start from where the
// last ended: a row in the colours the terminal draws with goes before one that needs
// them changed, wherever it is (in a frame of a few rows).
void FrameWriter::paintChangedRows(int end) {
  pending_.clear();
  for (int row = 0; row < end; ++row) {
    if (const int col = firstChange(row, 0); col < window_.cols) pending_.push_back({row, col});
  }
  const bool reordered = pending_.size() <= kMostReordered;
  while (!pending_.empty()) {
    auto next = pending_.begin();
    std::size_t least = reordered ? startCost(*next) : 0;
    for (auto it = next + 1; it != pending_.end() && least > 0; ++it) {
      if (const std::size_t cost = startCost(*it); cost < least) {
        least = cost;
        next = it;
      }
    }
    paintRow(next->row, next->col);
    pending_.erase(next);
  }
}

// The first column from `col` on that the row wants other than the terminal shows.
int FrameWriter::firstChange(int row, int col) {
  while (col < window_.cols && LooksSame(held(row, col), wanted(row, col))) ++col;
  return col;
}

// The bytes that reach the start and take its pen, found by sending them and taking them
// back.
std::size_t FrameWriter::startCost(RowStart start) {
  const std::size_t size = out_.size();
  const Place place = place_;
  const int row = row_, col = col_, lineDrawing = lineDrawingOn_;
  const Pen pen = pen_;
  const bool penKnown = penKnown_;
  moveTo(start.row, start.col);
  usePenFor(wanted(start.row, start.col), changedNext(start.row, start.col));
  const std::size_t cost = out_.size() - size;
  out_.resize(size);
  openSgr_ = std::string::npos;
  place_ = place;
  row_ = row;
  col_ = col;
  lineDrawingOn_ = lineDrawing;
  pen_ = pen;
  penKnown_ = penKnown;
  return cost;
}

// The cell after `col` where it changes too, else none.
const ShownCell* FrameWriter::changedNext(int row, int col) {
  const bool changes = col + 1 < window_.cols && !LooksSame(held(row, col + 1), wanted(row, col + 1));
  return changes ? &wanted(row, col + 1) : nullptr;
}

// The row's changes from `from` (its first) on.
void FrameWriter::paintRow(int row, int from) {
  int tail = -1;  // where the row's blank end starts, found when first needed
  for (int col = from; col < window_.cols;) {
    if (LooksSame(held(row, col), wanted(row, col))) {
      ++col;
      continue;
    }
    if (tail < 0) tail = blankTailStart(row);
    if (col >= tail && erasePays(row, col)) {
      eraseToRowEnd(row, col);
      return;
    }
    col = writeFrom(row, col);
  }
}

// The first column from which the row wants blanks of one look that erasing can give.
int FrameWriter::blankTailStart(int row) {
  const ShownCell& last = wanted(row, window_.cols - 1);
  if (!IsBlank(last) || last.pen.reverse || (!caps_.bce && last.pen.bg != -1) || caps_.el.empty()) {
    return window_.cols;
  }
  int col = window_.cols - 1;
  while (col > 0 && IsBlank(wanted(row, col - 1)) && !wanted(row, col - 1).pen.reverse &&
         wanted(row, col - 1).pen.bg == last.pen.bg) {
    --col;
  }
  return col;
}

// Erasing pays where more cells would be written one by one than the erase and a change of
// pen cost.
bool FrameWriter::erasePays(int row, int col) {
  int differing = 0;
  for (int c = col; c < window_.cols; ++c) differing += LooksSame(held(row, c), wanted(row, c)) ? 0 : 1;
  const bool penFits = penKnown_ && pen_.bg == wanted(row, col).pen.bg && !pen_.reverse;
  return differing > static_cast<int>(caps_.el.size()) + (penFits ? 0 : 5);
}

void FrameWriter::eraseToRowEnd(int row, int col) {
  moveTo(row, col);
  setErasePen(wanted(row, col).pen.bg);
  out_ += caps_.el;
  std::fill_n(&held(row, col), window_.cols - col, ErasedWith(pen_));
}

// Writes the cell at `col` (with the cells after it that a repeat draws at once); the
// column after what was written.
int FrameWriter::writeFrom(int row, int col) {
  const bool lastRow = row == window_.rows - 1;
  const bool scrollsAtEnd = caps_.am && !caps_.xenl;
  if (lastRow && col == window_.cols - 1 && scrollsAtEnd) {
    writeBottomRightCell();
    return window_.cols;
  }
  moveTo(row, col);
  const ShownCell cell = wanted(row, col);
  usePenFor(cell, changedNext(row, col));
  if (IsBlank(cell) && !caps_.ech.empty()) {
    if (const int count = erasableRun(row, col); count > 0) {
      out_ += cached(echCache_, caps_.ech, count);
      std::fill_n(&held(row, col), count, ErasedWith(pen_));
      return col + count;
    }
  }
  const int run = repeatableRun(row, col);
  if (run >= 2) {
    const std::string& suffix = cached(repCache_, repeatSuffix_, run);
    const std::size_t before = out_.size();
    appendGlyph(cell, out_);
    const std::size_t glyph = out_.size() - before;
    if (!suffix.empty() && glyph + suffix.size() < glyph * static_cast<std::size_t>(run)) {
      out_ += suffix;
      std::fill_n(&held(row, col), run, ShownCell{cell.ch, cell.lineDrawing, pen_});
      advanceAfterWrite(run);
      return col + run;
    }
    out_.resize(before);
  }
  put(cell, row, col);
  return col + 1;
}

// How many blanks from `col` on an erase of characters gives (the cursor staying), where
// that and the way on to the row's next change are shorter than writing them; 0 where
// not. The pen is the blank's already; the terminal has ech.
int FrameWriter::erasableRun(int row, int col) {
  const ShownCell& blank = wanted(row, col);
  const auto sameBlank = [&](const ShownCell& c) { return IsBlank(c) && !c.pen.reverse && c.pen.bg == blank.pen.bg; };
  if (!sameBlank(blank) || pen_.reverse || pen_.bg != blank.pen.bg || (!caps_.bce && blank.pen.bg != -1)) {
    return 0;
  }
  int last = col;
  for (int c = col + 1; c < window_.cols && sameBlank(wanted(row, c)); ++c) {
    if (!LooksSame(held(row, c), wanted(row, c))) last = c;
  }
  const int count = last - col + 1;
  if (static_cast<std::size_t>(count) <= shortestErase_) return 0;  // the blanks are as short
  std::size_t written = static_cast<std::size_t>(count);
  if (!repeatSuffix_.empty()) written = std::min(written, 1 + cached(repCache_, repeatSuffix_, count).size());
  std::size_t erased = cached(echCache_, caps_.ech, count).size();
  if (erased >= written) return 0;
  if (const int next = firstChange(row, last + 1); next < window_.cols) {
    const auto way = [&](int from) {
      const Way h = horizontal(row, from, next, acrossBytes_);
      return h.empty() ? Parameterised(caps_.cup, row, next).size() : h.size();
    };
    if (next > last + 1) written += way(last + 1);
    erased += way(col);
  }
  return erased < written ? count : 0;
}

// On a terminal that scrolls as soon as the last cell is written, the last cell is written
// one to the left and pushed into place by inserting the cell before it.
void FrameWriter::writeBottomRightCell() {
  const int row = window_.rows - 1;
  const int col = window_.cols - 1;
  const std::string insert = !caps_.ich1.empty() ? caps_.ich1 : Parameterised(caps_.ich, 1);
  if (col == 0 || insert.empty() || caps_.cub1.empty()) return;  // left as it is: a scroll would be worse
  moveTo(row, col - 1);
  const ShownCell last = wanted(row, col);
  usePenFor(last);
  appendGlyph(last, out_);
  held(row, col) = ShownCell{last.ch, last.lineDrawing, pen_};
  out_ += caps_.cub1;
  out_ += insert;
  const ShownCell before = wanted(row, col - 1);
  usePenFor(before);
  appendGlyph(before, out_);
  held(row, col - 1) = ShownCell{before.ch, before.lineDrawing, pen_};
  place_ = Place::Known;
  col_ = col;
}

// How many cells from `col` on want the same as it, up to the last of them that the
// terminal does not show yet, where a repeat may draw them.
int FrameWriter::repeatableRun(int row, int col) {
  if (repeatSuffix_.empty()) return 1;
  int end = window_.cols;
  if (row == window_.rows - 1 && caps_.am && !caps_.xenl) --end;
  const ShownCell* wants = &wanted(row, 0);
  const ShownCell* holds = &held(row, 0);
  const ShownCell& first = wants[col];
  int last = col;
  for (int c = col + 1; c < end && wants[c] == first; ++c) {
    if (!LooksSame(holds[c], first)) last = c;
  }
  return last - col + 1;
}

void FrameWriter::put(const ShownCell& cell, int row, int col) {
  appendGlyph(cell, out_);
  held(row, col) = ShownCell{cell.ch, cell.lineDrawing, pen_};
  advanceAfterWrite(1);
}

void FrameWriter::advanceAfterWrite(int count) {
  col_ += count;
  if (col_ < window_.cols) return;
  if (caps_.am && caps_.xenl) {
    place_ = Place::AtRightEdge;
    col_ = window_.cols - 1;
  } else {
    // Where a terminal said to wrap at once puts the cursor is not sure: many wait at the
    // edge as the others do, and a relative move from there would go astray.
    place_ = Place::Unknown;
  }
}

void FrameWriter::usePenFor(const ShownCell& cell, const ShownCell* next) {
  Pen target = cell.pen;
  // A blank needs only its background: the pen keeps its other attributes, or takes those
  // of the text right after it on the same background, set with the background at once.
  if (IsBlank(cell) && !target.reverse) {
    if (next != nullptr && !IsBlank(*next) && next->pen.bg == target.bg && !next->pen.reverse) {
      target = next->pen;
    } else if (penKnown_ && !pen_.reverse) {
      target = pen_;
      target.bg = cell.pen.bg;
    }
  }
  setPen(target);
  setLineDrawing(cell.lineDrawing);
}

// Erasing takes the background (where it takes any): the other attributes stay as they are
// unless reversed, as a reversed blank would show the foreground.
void FrameWriter::setErasePen(std::int8_t bg) {
  Pen pen = penKnown_ && !pen_.reverse ? pen_ : Pen{};
  pen.bg = bg;
  setPen(pen);
}

void FrameWriter::setLineDrawing(bool on) {
  if (lineDrawingOn_ == (on ? 1 : 0)) return;
  if (!on && lineDrawingOn_ < 0 && caps_.rmacs.empty()) return;
  out_ += on ? caps_.smacs : caps_.rmacs;
  openSgr_ = std::string::npos;
  lineDrawingOn_ = on ? 1 : 0;
}

// The attributes changed from those the terminal draws with: a reset only where one must go.
void FrameWriter::setPen(Pen target) {
  if (penKnown_ && pen_ == target) return;
  Pen from = pen_;
  const bool turnsOff =
      (from.bold && !target.bold) || (from.reverse && !target.reverse) || (from.blink && !target.blink);
  const bool colourToDefault = (from.fg >= 0 && target.fg < 0) || (from.bg >= 0 && target.bg < 0);
  openSgr_ = std::string::npos;
  if (!penKnown_ || turnsOff || (colourToDefault && caps_.op.empty())) {
    appendPiece(caps_.sgr0);
    from = Pen{};
    // The reset of most terminals also leaves the line-drawing set.
    if (!caps_.rmacs.empty() && caps_.sgr0.find(caps_.rmacs) != std::string::npos) {
      lineDrawingOn_ = 0;
    } else if (!caps_.rmacs.empty()) {
      lineDrawingOn_ = -1;
    }
  } else if (colourToDefault) {
    appendPiece(caps_.op);
    from.fg = -1;
    from.bg = -1;
  }
  if (target.bold && !from.bold) appendPiece(caps_.bold);
  if (target.reverse && !from.reverse) appendPiece(caps_.rev);
  if (target.blink && !from.blink) appendPiece(caps_.blink);
  if (target.fg >= 0 && target.fg != from.fg) appendPiece(cached(setafCache_, caps_.setaf, target.fg));
  if (target.bg >= 0 && target.bg != from.bg) appendPiece(cached(setabCache_, caps_.setab, target.bg));
  openSgr_ = std::string::npos;
  pen_ = target;
  penKnown_ = true;
}

// A graphics rendition right after another is joined to it ("ESC[1m ESC[31m" as
// "ESC[1;31m"), as every terminal that takes these forms reads them alike.
void FrameWriter::appendPiece(std::string_view piece) {
  if (piece.empty()) return;
  const std::size_t sgrStart = piece.rfind("\x1b[");
  const bool endsInSgr = sgrStart != std::string_view::npos && IsPlainSgr(piece.substr(sgrStart));
  if (endsInSgr && sgrStart == 0 && openSgr_ != std::string::npos) {
    out_.back() = ';';
    out_.append(piece.substr(2));
    return;
  }
  out_ += piece;
  openSgr_ = endsInSgr ? out_.size() - (piece.size() - sgrStart) : std::string::npos;
}

void FrameWriter::moveTo(int row, int col) {
  if (place_ == Place::Known && row_ == row && col_ == col) return;
  // A terminal that cannot move with attributes on is moved with them off.
  if (!caps_.msgr && penKnown_ && !(pen_ == Pen{})) setPen(Pen{});
  const Move move = cheapestMove(row, col);
  for (const Way& way : move.parts) {
    for (int i = 0; i < way.times; ++i) out_ += way.piece;
  }
  openSgr_ = std::string::npos;
  place_ = Place::Known;
  row_ = row;
  col_ = col;
}

// The shortest way, the first of those as short in the order cup, home, from the cursor's
// place, from the row's start. The ways are pieces of strings the writer holds, and only
// the one taken is sent. The relative ways are found first: cup and home are made only
// where they may be shorter.
FrameWriter::Move FrameWriter::cheapestMove(int row, int col) {
  enum Rank { Cup, Home, FromHere, FromRowStart };
  Move best;
  int bestRank = -1;
  const auto mayWin = [&](int rank, std::size_t least) {
    return bestRank < 0 || least < best.size() || (least == best.size() && rank < bestRank);
  };
  const auto consider = [&](int rank, const Move& move) {
    if (mayWin(rank, move.size())) {
      best = move;
      bestRank = rank;
    }
  };
  // From the row's start to the column: a part of the ways from home and from cr.
  std::optional<Way> fromRowStart;
  const auto acrossFromRowStart = [&] {
    if (!fromRowStart) fromRowStart = horizontal(row, 0, col, fromRowStartBytes_);
    return *fromRowStart;
  };
  if (place_ != Place::Unknown) {
    const Way down = vertical(row_, row);
    const bool rowReached = row_ == row || !down.empty();
    if (place_ == Place::Known && rowReached) {
      // Down first: on the same row the cells between may be rewritten.
      const Way across = horizontal(row, col_, col, acrossBytes_);
      if (col_ == col || !across.empty()) consider(FromHere, Move{{down, across}});
    }
    // From the row's start: the only way from the right edge but cup.
    if (!caps_.cr.empty() && rowReached) {
      const Way across = acrossFromRowStart();
      if (col == 0 || !across.empty()) consider(FromRowStart, Move{{Way{caps_.cr, 1}, down, across}});
    }
  }
  if (!caps_.home.empty() && mayWin(Home, caps_.home.size())) {
    consider(Home, Move{{Way{caps_.home, 1}, vertical(0, row), acrossFromRowStart()}});
  }
  if (mayWin(Cup, least_.cup)) {
    placed_ = Parameterised(caps_.cup, row, col);
    consider(Cup, Move{{Way{placed_, 1}}});
  }
  return best;
}

// The cheapest way from row `from` to row `to` in the same column; empty when the same row
// or no way.
FrameWriter::Way FrameWriter::vertical(int from, int to) {
  if (from == to) return {};
  Way best;
  bool found = false;
  const int n = std::abs(to - from);
  if (to > from) {
    if (!caps_.cud1.empty() && n <= 4) KeepShorter(best, found, Way{caps_.cud1, n});
    // Index scrolls only at the bottom row, which a downward move never starts from.
    if (!caps_.ind.empty() && n <= 4) KeepShorter(best, found, Way{caps_.ind, n});
    if (MayBeShorter(caps_.cud, least_.cud, best, found))
      KeepShorter(best, found, Way{cached(cudCache_, caps_.cud, n), 1});
  } else {
    if (!caps_.cuu1.empty() && n <= 4) KeepShorter(best, found, Way{caps_.cuu1, n});
    // Reverse index scrolls only at the top row, which an upward move never starts from.
    if (!caps_.ri.empty() && n <= 4) KeepShorter(best, found, Way{caps_.ri, n});
    if (MayBeShorter(caps_.cuu, least_.cuu, best, found))
      KeepShorter(best, found, Way{cached(cuuCache_, caps_.cuu, n), 1});
  }
  if (MayBeShorter(caps_.vpa, least_.vpa, best, found))
    KeepShorter(best, found, Way{cached(vpaCache_, caps_.vpa, to), 1});
  return best;
}

// The cheapest way from column `from` to column `to` on `row`; empty when the same column
// or no way. Cells rewritten on the way are kept in `rewrittenBytes`.
FrameWriter::Way FrameWriter::horizontal(int row, int from, int to, std::string& rewrittenBytes) {
  if (from == to) return {};
  Way best;
  bool found = false;
  const int n = std::abs(to - from);
  if (to > from) {
    if (!caps_.cuf1.empty() && n <= 4) KeepShorter(best, found, Way{caps_.cuf1, n});
    if (MayBeShorter(caps_.cuf, least_.cuf, best, found))
      KeepShorter(best, found, Way{cached(cufCache_, caps_.cuf, n), 1});
    if (n <= kMostRewritten && rewritten(row, from, to, rewrittenBytes) && !rewrittenBytes.empty()) {
      KeepShorter(best, found, Way{rewrittenBytes, 1});
    }
  } else {
    if (!caps_.cub1.empty() && n <= 4) KeepShorter(best, found, Way{caps_.cub1, n});
    if (MayBeShorter(caps_.cub, least_.cub, best, found))
      KeepShorter(best, found, Way{cached(cubCache_, caps_.cub, n), 1});
  }
  if (MayBeShorter(caps_.hpa, least_.hpa, best, found))
    KeepShorter(best, found, Way{cached(hpaCache_, caps_.hpa, to), 1});
  return best;
}

// Whether the cells from `from` to before `to` as the terminal holds them are what the
// frame wants and the current pen and character set draw them alike; their bytes in
// `bytes`.
bool FrameWriter::rewritten(int row, int from, int to, std::string& bytes) {
  bytes.clear();
  if (!heldKnown_ || !penKnown_) return false;
  for (int c = from; c < to; ++c) {
    const ShownCell& h = held(row, c);
    const ShownCell again{h.ch, h.lineDrawing, pen_};
    const bool drawnAlike = LooksSame(again, wanted(row, c)) && LooksSame(h, again) &&
                            h.lineDrawing == (lineDrawingOn_ == 1) && (lineDrawingOn_ >= 0 || caps_.rmacs.empty());
    if (!drawnAlike) return false;
    appendGlyph(h, bytes);
  }
  return true;
}

void FrameWriter::appendGlyph(const ShownCell& cell, std::string& to) const {
  if (cell.lineDrawing) {
    if (const char byte = lineDrawingBytes_[static_cast<unsigned char>(cell.ch) & 0x7F]; byte != 0) to += byte;
  } else if (charset_.utf8) {
    AppendUtf8(to, cell.ch);
  } else {
    to += charset_.encode(cell.ch);
  }
}

const std::string& FrameWriter::cached(Cache& cache, const std::string& capability, int p1) {
  static const std::string kNone;
  if (capability.empty() || p1 < 0) return kNone;
  const auto i = static_cast<std::size_t>(p1);
  if (i >= cache.size()) cache.resize(std::max<std::size_t>(i + 1, 16));
  if (cache[i] == nullptr) {
    std::string& made = made_.emplace_front();
    if (&cache == &repCache_) {
      // rep takes the character too: what follows it repeats the character just written.
      const std::string full = Parameterised(capability, 'X', p1);
      if (full.size() > 1 && full[0] == 'X') made = full.substr(1);
    } else {
      made = Parameterised(capability, p1);
    }
    cache[i] = &made;
  }
  return *cache[i];
}

}  // namespace platform
