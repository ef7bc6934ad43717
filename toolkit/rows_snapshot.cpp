/*
 * Copies screen cells row by row into one flat vector and later rewrites only those that differ,
 * walking both in the same order.
 */
#include "toolkit/rows_snapshot.h"

#include <algorithm>

namespace toolkit {

// The last row is clamped to the screen: five rows from 23 on a 25-row screen give min(25, 27) =
// 25.
RowsSnapshot::RowsSnapshot(const platform::Screen& s, int firstRow, int rowCount)
    : first_(firstRow), last_(std::min(s.rows(), firstRow + rowCount - 1)) {
  for (int r = first_; r <= last_; ++r)
    for (int c = 1; c <= platform::kColumns; ++c) cells_.push_back(s.cell(r, c));
}

void RowsSnapshot::restore(platform::Screen& s) const {
  std::uint8_t colour = s.attribute();
  auto cell = cells_.begin();
  for (int r = first_; r <= last_; ++r) {
    for (int c = 1; c <= platform::kColumns; ++c, ++cell) {
      if (s.cell(r, c) == *cell) continue;
      s.locate(r, c);
      s.setAttribute(cell->attr);
      s.putChar(cell->ch);
    }
  }
  s.setAttribute(colour);
}

ScreenKept::ScreenKept(const platform::Screen& s)
    : cells_(s, 1, s.rows()),
      row_(s.cursorRow()),
      col_(s.cursorCol()),
      attribute_(s.attribute()),
      cursorShown_(s.cursorVisible()) {}

void ScreenKept::restore(platform::Screen& s) const {
  cells_.restore(s);
  // Follows the cell rewrite, which moves the cursor and leaves the colour current at the call.
  s.setAttribute(attribute_);
  s.locate(row_, col_);
  s.showCursor(cursorShown_);
}

}  // namespace toolkit
