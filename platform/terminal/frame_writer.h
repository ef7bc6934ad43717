// The terminal's cells kept here as the terminal holds them, so that each frame sends only
// what changed: the cheapest cursor motion the terminal type offers (relative moves, cr,
// newline, index and reverse index, rewriting a few cells it already shows, `cup`
// otherwise), repeats where it has `rep` and they are shorter, erasing with the background
// colour where it has `bce` (runs of blanks with `ech` where that is shorter), attribute
// changes as differences from the attributes the terminal is drawing with, no reset between
// two frames, and the changed rows of a small frame in the order that needs the fewest
// colour changes and moves. A frame is one block of bytes handed to the sink; what reaches
// the terminal is known from the terminfo entry alone, so a terminal emulation can check it.
#pragma once

#include <array>
#include <cstdint>
#include <forward_list>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/colors.h"
#include "platform/terminal/output.h"
#include "platform/terminal/terminfo.h"
#include "platform/terminal/window_title.h"

namespace platform {

// The attributes a terminal draws with; the colours as setaf and setab number them.
struct Pen {
  std::int8_t fg = -1;  // -1: the terminal's own colour (the sixteen colours fit a byte)
  std::int8_t bg = -1;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  bool operator==(const Pen&) const = default;
};

// What a cell of the terminal shows.
struct ShownCell {
  char32_t ch = U' ';  // with lineDrawing: the vt100 letter of the line-drawing character
  bool lineDrawing = false;
  Pen pen;
  bool operator==(const ShownCell&) const = default;
};
// Small, as the two grids of a window are fresh memory at a start.
static_assert(sizeof(ShownCell) == 12);

inline bool IsBlank(const ShownCell& c) { return c.ch == U' ' && !c.lineDrawing; }

// Two cells the eye cannot tell apart: a blank shows only its background (or, reversed,
// its foreground).
inline bool LooksSame(const ShownCell& a, const ShownCell& b) {
  if (IsBlank(a) && IsBlank(b) && a.pen.reverse == b.pen.reverse) {
    return a.pen.reverse ? a.pen.fg == b.pen.fg : a.pen.bg == b.pen.bg;
  }
  return a == b;
}

// The pen of a PC attribute on a terminal of `mode`.
constexpr Pen PenOf(std::uint8_t attr, ColorMode mode) {
  const CellStyle style = StyleOf(attr, mode);
  Pen pen;
  pen.bold = style.bold;
  pen.reverse = style.reverse;
  pen.blink = style.blink;
  if (mode != ColorMode::Mono) {
    const PairColors colors = ColorsOfPair(style.pair, mode);
    pen.fg = static_cast<std::int8_t>(colors.fg);
    pen.bg = static_cast<std::int8_t>(colors.bg);
  }
  return pen;
}

// The character set the terminal is written in.
struct CharacterSet {
  bool utf8 = true;
  // For another set: whether it has a character, and its bytes.
  std::function<bool(char32_t)> shows;
  std::function<std::string(char32_t)> encode;
};

class FrameWriter : public TerminalOutput {
 public:
  using Sink = std::function<void(std::string_view bytes)>;

  FrameWriter(TerminalCapabilities capabilities, ColorMode mode, CharacterSet charset, WindowSize window, Sink sink);

  const TerminalCapabilities& capabilities() const { return caps_; }
  ColorMode colorMode() const { return mode_; }
  WindowSize windowSize() const { return window_; }
  // How a code-page-437 character is drawn on this terminal.
  ShownCell shownCell(Cell cell) const;
  // The cell as the terminal now holds it (row and column from 0), after a frame.
  const ShownCell& heldCell(int row, int col) const;

  // The next frame starts with taking the terminal (its own screen, the line-drawing set)
  // and draws everything anew.
  void enter();
  // Sends at once what gives the terminal back: attributes reset, cursor shown at the
  // bottom left, the terminal's own screen.
  void leave();
  // The window has a new size: everything is drawn anew.
  void resize(WindowSize window);
  // Sends the bell at once.
  void beep();

  void clear() override;
  void writeCells(int row, int col, std::span<const Cell> cells) override;
  void writeText(int row, int col, std::wstring_view text) override;
  void clearToRowEnd(int row, int col) override;
  void moveCursor(int row, int col) override;
  void showCursor(bool visible) override;
  void setCursorShape(CursorShape shape) override;
  void setMouseReporting(bool on) override;
  void setTitle(const std::string& title) override;
  void saveTitle() override;
  void restoreTitle() override;
  void flush() override;
  // Whether the window title can be set.
  bool hasTitle() const { return !title_.start.empty(); }

 private:
  enum class Place { Known, AtRightEdge, Unknown };  // AtRightEdge: waiting to wrap
  struct RowStart {
    int row = 0;
    int col = 0;  // the row's first change
  };

  ShownCell& wanted(int row, int col) { return wanted_[index(row, col)]; }
  ShownCell& held(int row, int col) { return held_[index(row, col)]; }
  std::size_t index(int row, int col) const { return static_cast<std::size_t>(row * window_.cols + col); }
  void setUpTables();
  void clearAll();
  int blankRowsStart();
  void eraseToScreenEnd(int row);
  void paintChangedRows(int end);
  int firstChange(int row, int col);
  std::size_t startCost(RowStart start);
  const ShownCell* changedNext(int row, int col);
  void paintRow(int row, int from);
  int blankTailStart(int row);
  bool erasePays(int row, int col);
  void eraseToRowEnd(int row, int col);
  int writeFrom(int row, int col);
  int erasableRun(int row, int col);
  void writeBottomRightCell();
  int repeatableRun(int row, int col);
  void put(const ShownCell& cell, int row, int col);
  void advanceAfterWrite(int count);
  void usePenFor(const ShownCell& cell, const ShownCell* next = nullptr);
  void setPen(Pen target);
  void setErasePen(std::int8_t bg);
  void appendPiece(std::string_view piece);
  void setLineDrawing(bool on);
  void moveTo(int row, int col);
  // A way to move the cursor: `piece` sent `times` times (a step of one cell or row may be
  // repeated); no way when it has no bytes.
  struct Way {
    std::string_view piece;
    int times = 0;
    std::size_t size() const { return piece.size() * static_cast<std::size_t>(times); }
    bool empty() const { return size() == 0; }
  };
  // A move sent as its parts one after another.
  struct Move {
    std::array<Way, 3> parts;
    std::size_t size() const { return parts[0].size() + parts[1].size() + parts[2].size(); }
  };
  Move cheapestMove(int row, int col);
  Way vertical(int from, int to);
  Way horizontal(int row, int from, int to, std::string& rewrittenBytes);
  bool rewritten(int row, int from, int to, std::string& bytes);
  void appendGlyph(const ShownCell& cell, std::string& to) const;
  // The strings a capability gives, by its parameter, kept in made_.
  using Cache = std::vector<const std::string*>;
  // The string a capability gives for `p1`, made once.
  const std::string& cached(Cache& cache, const std::string& capability, int p1);

  TerminalCapabilities caps_;
  ColorMode mode_;
  CharacterSet charset_;
  TitleControl title_;
  WindowSize window_;
  Sink sink_;
  std::array<ShownCell, 256> glyphs_{};
  std::array<Pen, 256> pens_{};               // of each PC attribute
  std::array<char, 128> lineDrawingBytes_{};  // the terminal's byte of each vt100 letter, 0 where none
  std::string repeatSuffix_;                  // rep without its character, "" without rep
  std::size_t shortestErase_ = 0;             // the bytes of ech for one cell
  // The fewest bytes of each parameterised motion: the ways that cannot be the shortest are
  // not made.
  struct LeastSizes {
    std::size_t cup = 0, cud = 0, cuu = 0, cuf = 0, cub = 0, hpa = 0, vpa = 0;
  } least_;

  std::vector<ShownCell> wanted_;
  std::vector<ShownCell> held_;
  std::vector<RowStart> pending_;  // the rows of a frame still to paint
  bool heldKnown_ = false;
  std::string out_;
  std::string entering_;                     // sent before the next frame
  std::string before_;                       // sent before the next frame's cells
  std::string after_;                        // ... and after them
  std::size_t openSgr_ = std::string::npos;  // where in out_ a graphics rendition can still take more

  Place place_ = Place::Unknown;
  int row_ = 0;
  int col_ = 0;
  Pen pen_;
  bool penKnown_ = false;
  int lineDrawingOn_ = -1;  // -1: not known
  int cursorShown_ = -1;    // -1: not known
  bool wantShown_ = true;
  int wantRow_ = 0;
  int wantCol_ = 0;

  std::string placed_;             // cup to where the cursor goes next
  std::string fromRowStartBytes_;  // cells rewritten from a row's start on the way to a column
  std::string acrossBytes_;        // ... and from the cursor's column
  Cache cufCache_, cubCache_, cudCache_, cuuCache_, hpaCache_, vpaCache_, setafCache_, setabCache_, repCache_,
      echCache_;
  // They stay in place as more are made (the ways of a move point into them); a list
  // takes no memory until the first.
  std::forward_list<std::string> made_;
};

}  // namespace platform
