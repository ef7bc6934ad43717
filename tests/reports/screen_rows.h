// Expected screen rows for the report tests: texts placed at their columns on a row. Texts
// and rows are pictures (UTF-8, "║"), placed by the CP437 cells they stand for.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/cp437.h"

namespace reports_test {

using Placed = std::vector<std::pair<int, std::string>>;

// An 80-column row: `base` (blank by default) with each text written from its column.
inline std::string Row(const Placed& items, std::string_view base = std::string(80, ' ')) {
  std::string cells = platform::Utf8ToCp437(base);
  for (const auto& [col, text] : items) {
    std::string placed = platform::Utf8ToCp437(text);
    cells.replace(static_cast<std::size_t>(col - 1), placed.size(), placed);
  }
  return platform::Cp437ToUtf8(cells);
}

// A row inside a frame whose sides stand at columns 2 and 79.
inline std::string FramedRow(const Placed& items, const std::string& side = "│") {
  return Row(items, Row({{2, side}, {79, side}}));
}

}  // namespace reports_test
