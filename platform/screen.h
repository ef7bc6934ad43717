// The text screen: a grid of code-page-437 cells with colour attributes, a cursor,
// and the printing rules the screens are written against (BASIC-style: text goes at the
// cursor, a line end moves to the next row and scrolls at the last row, a character in
// column 80 leaves the cursor in a pending-wrap state). Knows nothing of terminals.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kColumns = 80;
// The tallest screen: a list of 32767 entries in two columns (16384 rows), its separator,
// its prompt and the row the answer's line end moves to.
inline constexpr int kMaxRows = 16387;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Attribute byte: foreground 0-15 in the low nibble, background 0-7 above it, blink on top.
constexpr std::uint8_t MakeAttr(int fg, int bg) {
  return static_cast<std::uint8_t>(((fg & 16) ? 0x80 : 0) | ((bg & 7) << 4) | (fg & 15));
}
constexpr int AttrForeground(std::uint8_t a) { return a & 15; }
constexpr int AttrBackground(std::uint8_t a) { return (a >> 4) & 7; }
constexpr bool AttrBlink(std::uint8_t a) { return (a & 0x80) != 0; }

class Screen {
 public:
  Screen();

  int rows() const { return rows_; }
  // Switches to 25, 43 or 50 rows, or to a taller screen (up to kMaxRows) for a long
  // list; the grid is cleared in the current colour.
  void setRows(int rows);

  // Colour as the screens set it: a foreground 0-31 (16 and up blink) and an optional
  // background 0-7; a call with only a foreground keeps the background.
  void setColor(int fg);
  void setColor(int fg, int bg);
  std::uint8_t attribute() const { return attr_; }
  void setAttribute(std::uint8_t attr) { attr_ = attr; }

  // Every cell blank in the current colour, cursor to row 1, column 1.
  void clear();

  void locate(int row, int col);
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }
  // True after a character landed in column 80: the next one wraps.
  bool pendingWrap() const { return pendingWrap_; }

  // Writes CP437 text at the cursor in the current colour and moves the cursor.
  void print(std::string_view text);
  void putChar(std::uint8_t ch);
  // The row ends: the cursor moves to column 1 of the next row (scrolling on the last row).
  void endRow();
  // Moves to the next print zone (columns 1, 15, 29, 43, 57, 71), writing blanks.
  void zone();

  const Cell& cell(int row, int col) const {
    if (row < 1 || row > rows_ || col < 1 || col > kColumns) OutOfScreen();
    return cells_[CellIndex(row, col)];
  }
  // The cells of a row, left to right.
  std::span<const Cell, kColumns> rowCells(int row) const {
    if (row < 1 || row > rows_) OutOfScreen();
    return std::span<const Cell, kColumns>(cells_.data() + CellIndex(row, 1), kColumns);
  }
  void setCellAttr(int row, int col, std::uint8_t attr);
  std::string_view rowText(int row) const;  // the characters of a row, for tests

  void showCursor(bool visible) { cursorVisible_ = visible; }
  bool cursorVisible() const { return cursorVisible_; }
  // Cursor shape as scan lines of an 8-line character cell (7-7 underline, 3-7 block).
  void setCursorShape(int startLine, int endLine) {
    cursorStart_ = startLine;
    cursorEnd_ = endLine;
  }
  int cursorStartLine() const { return cursorStart_; }
  int cursorEndLine() const { return cursorEnd_; }

  // Rows written since the last clearDamage, for front ends that repaint lazily.
  bool rowDamaged(int row) const { return damaged_[RowIndex(row)]; }
  void clearDamage();
  bool anyDamage() const;
  // Incremented by every change of mode (row count), so a front end can repaint all.
  unsigned modeGeneration() const { return modeGeneration_; }

 private:
  // Where row `row` (from 1) and the cell at (row, col) sit in the row and cell arrays.
  static std::size_t RowIndex(int row) { return static_cast<std::size_t>(row - 1); }
  static std::size_t CellIndex(int row, int col) {
    return RowIndex(row) * kColumns + static_cast<std::size_t>(col - 1);
  }
  [[noreturn]] static void OutOfScreen();
  void scrollUp();
  void markRow(int row) { damaged_[RowIndex(row)] = true; }

  int rows_ = 25;
  std::vector<Cell> cells_;
  std::vector<char> chars_;  // mirror of the characters for rowText
  std::vector<bool> damaged_;
  std::uint8_t attr_ = 0x07;
  int row_ = 1;
  int col_ = 1;
  bool pendingWrap_ = false;
  bool cursorVisible_ = false;
  int cursorStart_ = 7;
  int cursorEnd_ = 7;
  unsigned modeGeneration_ = 0;
};

}  // namespace platform
