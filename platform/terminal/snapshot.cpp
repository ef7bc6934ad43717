/*
 * Turns screen cells into lines of text, trimming empty rows from the bottom and empty cells from
 * each row's end. Empty rows above the last visible one stay as bare newlines, so the layout
 * holds.
 */
#include "platform/terminal/snapshot.h"

#include "platform/text/cp437.h"

namespace platform {

namespace {

// A cell that looks like the terminal's own empty background.
bool LooksEmpty(const Cell& cell) {
  // A blank that blinks or has a coloured background counts as visible, so coloured bars are not
  // trimmed.
  const bool blank = cell.ch == ' ' || cell.ch == 0 || cell.ch == 0xFF;
  return blank && AttrBackground(cell.attr) == 0 && !AttrBlink(cell.attr);
}

int VisibleLength(const Screen& screen, int row) {
  int length = kColumns;
  while (length > 0 && LooksEmpty(screen.cell(row, length))) --length;
  return length;
}

std::string RowAsText(const Screen& screen, int row, int length, ColorMode mode, const CellText& text) {
  std::string out;
  // Starts at -1, no attribute, so the first cell sends its colours; attributes 7, 7, 31 then send
  // two escapes, not three.
  int current = -1;
  for (int col = 1; col <= length; ++col) {
    const Cell& cell = screen.cell(row, col);
    if (cell.attr != current) {
      out += SgrOf(cell.attr, mode);
      current = cell.attr;
    }
    out += text ? text(cell.ch) : Cp437ToUtf8(std::string(1, static_cast<char>(cell.ch)));
  }
  if (current != -1) out += "\x1b[0m";
  return out + "\n";
}

}  // namespace

std::string ScreenAsText(const Screen& screen, ColorMode mode, const CellText& text) {
  int lastRow = screen.rows();
  while (lastRow > 0 && VisibleLength(screen, lastRow) == 0) --lastRow;
  std::string out;
  for (int row = 1; row <= lastRow; ++row) {
    out += RowAsText(screen, row, VisibleLength(screen, row), mode, text);
  }
  return out;
}

}  // namespace platform
