// Menu choice H: the handicap index from five typed scores and a course's rating and
// slope, saved in record 1 of PLAYER.DAT on the golfer's word.
#pragma once

#include "platform/console.h"
#include "store/records.h"
#include "store/shell_state.h"

namespace reports {

// The index computed goes into player, which is saved on the golfer's word.
void HandicapIndex(platform::Console& con, const store::ShellState& state, store::PlayerRecord& player);

}  // namespace reports
