// Menu choice H: the handicap index from five typed scores and a course's rating and
// slope, saved in record 1 of PLAYER.DAT on the golfer's word.
#pragma once

#include "platform/console.h"
#include "store/records.h"
#include "store/shell_state.h"

namespace reports {

// The index computed is saved in a copy of player on the golfer's word.
void HandicapIndex(platform::Console& con, const store::ShellState& state, const store::PlayerRecord& player);

}  // namespace reports
