#include "toolkit/integer_answer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/number_format.h"
#include "toolkit/rows_snapshot.h"
#include "toolkit/toolkit.h"

namespace toolkit {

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
