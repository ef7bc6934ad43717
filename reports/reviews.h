// Menu choices 3 and 4: the game list sorted by course or by score, a game chosen by its
// record number, shown on the record view and the score card.
#pragma once

#include <vector>

#include "platform/console.h"
#include "store/records.h"
#include "store/shell_state.h"

namespace reports {

void SortGamesByCourse(std::vector<store::GameListEntry>& list);
void SortGamesByScore(std::vector<store::GameListEntry>& list);
// The game chosen from the list is read from the game file and shown.
void ReviewByCourse(platform::Console& con, const store::ShellState& state,
                    const std::vector<store::GameListEntry>& list);
void ReviewByScore(platform::Console& con, const store::ShellState& state,
                   const std::vector<store::GameListEntry>& list);

}  // namespace reports
