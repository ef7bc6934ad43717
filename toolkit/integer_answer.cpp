#include "toolkit/integer_answer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

// The cells of rows of the screen, so what an answer's echo wrote over them can be undone.
class RowsSnapshot {
 public:
  RowsSnapshot(const platform::Screen& s, int firstRow, int rowCount)
      : first_(firstRow), last_(std::min(s.rows(), firstRow + rowCount - 1)) {
    for (int r = first_; r <= last_; ++r)
      for (int c = 1; c <= platform::kColumns; ++c) cells_.push_back(s.cell(r, c));
  }

  void restore(platform::Screen& s) const {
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

 private:
  int first_;
  int last_;
  std::vector<platform::Cell> cells_;
};

}  // namespace

std::int16_t InputInteger(platform::Console& con, std::string_view prompt,
                          const std::function<bool(std::int16_t)>& acceptable, int lastColumn) {
  auto& s = con.screen();
  int row = s.cursorRow();
  int col = s.cursorCol();
  // The whole screen: an answer given on the last row scrolls it with its line end (and a
  // "Redo from start" with its message), and asking again undoes that too.
  RowsSnapshot before(s, 1, s.rows());
  for (;;) {
    auto value = ToInteger(ParseNumber(InputNumber(con, prompt, lastColumn)));
    if (value && (!acceptable || acceptable(*value))) return *value;
    before.restore(s);
    s.locate(row, col);
  }
}

void ShowInPlace(platform::Screen& s, int row, int col, int width, std::string_view text) {
  s.locate(row, col);
  s.print(std::string(static_cast<std::size_t>(width), ' '));
  s.locate(row, col);
  s.print(text);
}

}  // namespace toolkit
