// Expected screen rows for the report tests: texts placed at their columns on a row.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace reports_test {

using Placed = std::vector<std::pair<int, std::string>>;

// An 80-column row: `base` (blank by default) with each text written from its column.
inline std::string Row(const Placed& items, std::string base = std::string(80, ' ')) {
  for (const auto& [col, text] : items) base.replace(col - 1, text.size(), text);
  return base;
}

// A row inside a frame whose sides stand at columns 2 and 79.
inline std::string FramedRow(const Placed& items, char side = '\xB3') {
  std::string base(80, ' ');
  base[1] = side;
  base[78] = side;
  return Row(items, base);
}

}  // namespace reports_test
