// Menu choice 5: totals, averages and counts over every game of the game file.
#pragma once

#include "platform/console.h"
#include "store/records.h"
#include "store/shell_state.h"

namespace reports {

void GameSummary(platform::Console& con, const store::ShellState& state, const store::PlayerRecord& player);

}  // namespace reports
