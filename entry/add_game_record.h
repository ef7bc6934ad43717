// Menu choice 1: course list, game header, score grid, statistics, course evaluation and
// the save question that appends one game to the game file.
#pragma once

#include "platform/console.h"
#include "store/records.h"
#include "store/shell_state.h"

namespace entry {

void AddGameRecord(platform::Console& con, const store::ShellState& state, const store::PlayerRecord& player);

}  // namespace entry
