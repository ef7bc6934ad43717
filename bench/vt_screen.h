// What a terminal shows after a stream of output: a small emulation of an xterm-like
// terminal (UTF-8 text, cursor moves, erasing, repeating, colours, the line-drawing
// character sets), enough to tell when a program's frame is complete on the screen,
// whatever the order and the splitting of the bytes that drew it, and to check what a
// program sends a terminal of another kind (one that wraps at once, one that erases
// without the background colour) against what it meant to show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct VtCell {
  char32_t ch = U' ';
  int fg = -1;  // -1: the terminal's default colour
  int bg = -1;
  std::uint8_t flags = 0;  // bold, underline, blink, reverse, ...

  bool operator==(const VtCell&) const = default;
};

// Where terminals differ in ways their terminfo entries tell.
struct VtTraits {
  // Erasing fills with the current background (bce); without it, erasing with a background
  // colour set leaves cells of no colour a program can count on (kUnsure).
  bool backColourErase = true;
  // A character in the last column moves the cursor to the next row at once (am without
  // xenl), scrolling on the last row.
  bool wrapsAtOnce = false;
};

// The colour of cells a terminal may show in more than one way.
inline constexpr int kUnsure = -2;

// A rectangle of cells left out of a comparison (a clock that changes from run to run).
struct CellMask {
  int row = 0;  // 1-based
  int firstCol = 0;
  int lastCol = -1;
};

class VtScreen {
 public:
  VtScreen(int rows, int cols, VtTraits traits = {});

  // What the line-drawing set shows for `byte` (the DEC set with the arrows and block of
  // the Linux console and rxvt).
  static char32_t LineDrawingGlyph(unsigned char byte);

  void feed(std::string_view bytes);
  // A new window size: the cells that still fit stay, the modes and attributes too.
  void resize(int rows, int cols);

  const VtCell& cell(int row, int col) const;  // 1-based
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }
  bool cursorVisible() const { return cursorVisible_; }
  std::u32string rowText(int row) const;
  // The characters of every row in UTF-8, for a message when a screen is not as expected.
  std::string text() const;
  bool contains(std::u32string_view text) const;
  // The same cells (outside the masks), cursor place and cursor visibility.
  bool sameAs(const VtScreen& other, const std::vector<CellMask>& masks) const;

 private:
  void feedByte(unsigned char byte);
  void ground(unsigned char byte);
  void escape(unsigned char byte);
  void controlSequence();
  void selectGraphics();
  void put(char32_t ch);
  void lineFeed();
  void scrollUp(int top, int bottom, int count);
  void scrollDown(int top, int bottom, int count);
  void erase(int row, int fromCol, int toCol);
  int parameter(std::size_t index, int fallback) const;
  VtCell& at(int row, int col);

  enum class State { Ground, Escape, Charset, Csi, Osc, OscEscape };

  bool showsControl(unsigned char byte) const;

  int rows_;
  int cols_;
  VtTraits traits_;
  std::vector<VtCell> cells_;
  int row_ = 1;
  int col_ = 1;
  bool pendingWrap_ = false;
  bool cursorVisible_ = true;
  int savedRow_ = 1;
  int savedCol_ = 1;
  int scrollTop_ = 1;
  int scrollBottom_;
  VtCell pen_;
  bool lineDrawingG0_ = false;
  bool lineDrawingG1_ = false;
  bool shiftedOut_ = false;
  bool pcGraphics_ = false;  // SGR 11: the bytes from 0x80 and most controls as PC glyphs
  State state_ = State::Ground;
  std::string sequence_;  // the parameters and intermediates of the sequence being read
  char32_t utf8Char_ = 0;
  int utf8Left_ = 0;
};

}  // namespace bench
