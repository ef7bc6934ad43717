// The numbered list of games that the reviews and the printout choose a game from.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "store/records.h"

namespace reports {

// What follows a game's number on the list by course and on the printout's list:
// "  OAK HILL          on 06/05/95  ".
std::string CourseAndDateText(const store::GameListEntry& entry);

// Lists the games in the list's order, black on white with red numbers, and returns the
// record number typed, or 0 when the golfer quits (0, Q, or a number above the count).
int ChooseGame(platform::Console& con, const std::vector<store::GameListEntry>& list,
               const std::function<std::string(const store::GameListEntry&)>& entryText);

}  // namespace reports
