// The numbered two-column selection list that the course list, the reviews, the
// deletions and the printout draw alike, and the number typed to choose from it.
#pragma once

#include <string>
#include <vector>

#include "platform/colours.h"
#include "platform/console.h"

namespace toolkit {

struct ListEntry {
  int number = 0;    // the record number shown in brackets
  std::string text;  // what follows "]" (CP437)
};

struct PromptPart {
  std::string text;
  int foreground = platform::colour::Black;
};

struct SelectionList {
  int foreground = platform::colour::Black;  // screen colour, also of the brackets and the entry text
  int background = platform::colour::Grey;
  int numberForeground = platform::colour::Red;
  std::vector<ListEntry> entries;
  // The prompt below the separator, in parts with their foregrounds, e.g.
  // {"Select a Game Number [", 0}, {"1 - 12", 4}, {"] or <Q> then <Enter> to quit: ", 0}.
  std::vector<PromptPart> prompt;
};

// An entry as the list shows it: "  [7]" (" [12]" from 10 on) and its text.
std::string ListEntryText(const ListEntry& entry);

// Entries a list shows at most: record numbers are 16-bit.
inline constexpr int kMostListEntries = 32767;

// Rows of the display for a list of `count` entries: 25 up to 44 entries, 43 while the
// list with its separator and prompt fits, then 50, and beyond 96 entries a screen as tall
// as the list with its separator, its prompt and one row for the answer's line end.
int ListScreenRows(int count);

// Draws the list in the screen's colours, writes the prompt and reads the answer: the
// typed number rounded half to even, 0 for an answer without digits. A number too large
// for a 16-bit integer is asked again in place. The caller treats 0 or a number above
// the count as quit.
int ShowSelectionList(platform::Console& con, const SelectionList& list);

// The range text of a prompt: "1 -" and the count in text form ("1 - 12").
std::string RangeText(int count);

}  // namespace toolkit
