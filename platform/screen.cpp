/*
 * Keeps the grid as one row-by-row array of cells, with a parallel array of bare characters that
 * every write, scroll and clear must update in step. Text is stored at the cursor in the current
 * attribute and its row is marked damaged, until clearDamage resets the marks. A full row does not
 * wrap at once: pendingWrap_ holds the wrap back until the next character, line end or zone move,
 * and locate or clear cancels it.
 */
#include "platform/screen.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Screen::Screen() { setRows(25); }

void Screen::setRows(int rows) {
  // Checked before anything changes, so a refused row count leaves the screen as it was.
  if (rows < 25 || rows > kMaxRows) throw std::invalid_argument("screen rows");
  rows_ = rows;
  cells_.assign(static_cast<std::size_t>(rows_) * kColumns, Cell{' ', attr_});
  chars_.assign(cells_.size(), ' ');
  damaged_.assign(static_cast<std::size_t>(rows_), true);
  ++modeGeneration_;
  row_ = 1;
  col_ = 1;
  pendingWrap_ = false;
}

// The mask keeps the background but drops the old blink bit, which fg sets anew: 0x17 with fg 20
// becomes 0x94.
void Screen::setColor(int fg) { attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | MakeAttr(fg, 0)); }

void Screen::setColor(int fg, int bg) { attr_ = MakeAttr(fg, bg); }

void Screen::clear() {
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr_});
  std::fill(chars_.begin(), chars_.end(), ' ');
  std::fill(damaged_.begin(), damaged_.end(), true);
  row_ = 1;
  col_ = 1;
  pendingWrap_ = false;
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, rows_);
  col_ = std::clamp(col, 1, kColumns);
  pendingWrap_ = false;
}

void Screen::scrollUp() {
  std::move(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::move(chars_.begin() + kColumns, chars_.end(), chars_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', attr_});
  std::fill(chars_.end() - kColumns, chars_.end(), ' ');
  std::fill(damaged_.begin(), damaged_.end(), true);
}

void Screen::endRow() {
  // Dropped first, so a line end after a character in column 80 moves down one row, not two.
  pendingWrap_ = false;
  col_ = 1;
  if (row_ == rows_) {
    scrollUp();
  } else {
    ++row_;
  }
}

void Screen::putChar(std::uint8_t ch) {
  if (pendingWrap_) endRow();
  std::size_t i = CellIndex(row_, col_);
  cells_[i] = Cell{ch, attr_};
  chars_[i] = static_cast<char>(ch);
  markRow(row_);
  if (col_ == kColumns) {
    pendingWrap_ = true;
  } else {
    ++col_;
  }
}

// As putChar for each character, the part of the text that fits on the row written at once.
void Screen::print(std::string_view text) {
  while (!text.empty()) {
    if (pendingWrap_) endRow();
    // From column 78, five characters split into three here and two on the next row.
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(kColumns - col_ + 1));
    const std::size_t at = CellIndex(row_, col_);
    for (std::size_t i = 0; i < count; ++i) cells_[at + i] = Cell{static_cast<std::uint8_t>(text[i]), attr_};
    std::copy_n(text.data(), count, chars_.begin() + static_cast<std::ptrdiff_t>(at));
    markRow(row_);
    col_ += static_cast<int>(count);
    if (col_ > kColumns) {
      col_ = kColumns;
      pendingWrap_ = true;
    }
    text.remove_prefix(count);
  }
}

void Screen::zone() {
  static constexpr int kZones[] = {15, 29, 43, 57, 71};
  if (pendingWrap_) {
    endRow();
    return;
  }
  for (int z : kZones) {
    // Strictly greater, so a cursor already at column 15 goes on to 29; from column 71 on, the row
    // ends instead.
    if (z > col_) {
      while (col_ < z) putChar(' ');
      return;
    }
  }
  endRow();
}

void Screen::OutOfScreen() { throw std::out_of_range("screen cell"); }

void Screen::setCellAttr(int row, int col, std::uint8_t attr) {
  // A position off the screen is ignored here, whereas cell() throws.
  if (row < 1 || row > rows_ || col < 1 || col > kColumns) return;
  cells_[CellIndex(row, col)].attr = attr;
  markRow(row);
}

std::string_view Screen::rowText(int row) const {
  // The view points into chars_, so later writes show through it and setRows may invalidate it.
  return std::string_view(chars_.data() + CellIndex(row, 1), kColumns);
}

void Screen::clearDamage() { std::fill(damaged_.begin(), damaged_.end(), false); }

bool Screen::anyDamage() const { return std::find(damaged_.begin(), damaged_.end(), true) != damaged_.end(); }

}  // namespace platform
