#include "toolkit/selection_list.h"

#include <algorithm>

#include "toolkit/back_out.h"
#include "toolkit/box_characters.h"
#include "toolkit/integer_answer.h"
#include "toolkit/toolkit.h"

namespace toolkit {

int ListScreenRows(int count) {
  if (count <= 44) return 25;
  int rows = (std::min(count, kMostListEntries) + 1) / 2;
  if (rows + 2 <= 43) return 43;
  if (rows + 2 <= 50) return 50;
  // Beyond the display modes the screen is as tall as the list, with a row below the
  // prompt for the answer's line end, so nothing scrolls off.
  return rows + 3;
}

std::string RangeText(int count) { return "1 - " + std::to_string(count); }

namespace {

std::string EntryOpening(int number) { return number < 10 ? "  [" : " ["; }

}  // namespace

std::string ListEntryText(const ListEntry& entry) {
  return EntryOpening(entry.number) + std::to_string(entry.number) + "]" + entry.text;
}

namespace {

// An entry of the left column ends before the bar at column 40, one of the right column
// at the screen's edge; only text from a damaged file is ever long enough to be cut.
void DrawEntry(platform::Screen& s, const SelectionList& list, const ListEntry& e, int width) {
  std::string open = EntryOpening(e.number);
  std::string number = std::to_string(e.number);
  auto room = static_cast<std::size_t>(std::max(0, width - static_cast<int>(open.size() + number.size()) - 1));
  // A record number of four digits or more takes the place of the text's leading blanks
  // (one stays) before the text itself is cut.
  std::string_view text = e.text;
  while (text.size() > room && text.starts_with("  ")) text.remove_prefix(1);
  s.setColor(list.foreground);
  s.print(open);
  s.setColor(list.numberForeground);
  s.print(number);
  s.setColor(list.foreground);
  s.print("]");
  s.print(text.substr(0, room));
  s.endRow();
}

}  // namespace

int ShowSelectionList(platform::Console& con, const SelectionList& list) {
  auto& s = con.screen();
  int count = std::min(static_cast<int>(list.entries.size()), kMostListEntries);
  s.setColor(list.foreground, list.background);
  s.setRows(ListScreenRows(count));
  s.clear();
  int rows = (count + 1) / 2;
  for (int i = 0; i < count; ++i) {
    int row = i < rows ? i + 1 : i - rows + 1;
    int col = i < rows ? 1 : 41;
    s.setColor(list.foreground);
    s.locate(row, 40);
    s.putChar(static_cast<std::uint8_t>(kDoubleVertical));
    s.endRow();
    s.locate(row, col);
    DrawEntry(s, list, list.entries[static_cast<std::size_t>(i)], i < rows ? 39 : 40);
  }
  s.setColor(list.foreground);
  s.locate(rows + 1, 1);
  s.print(DoubleRule(39) + kDoubleUpTee + DoubleRule(40));
  s.endRow();
  for (const auto& part : list.prompt) {
    s.setColor(part.foreground);
    s.print(part.text);
  }
  const EscapeAnswers escape(con, "Q");
  return InputInteger(con, "");
}

}  // namespace toolkit
