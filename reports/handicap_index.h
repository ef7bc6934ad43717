// Menu choice H: the handicap index from five typed scores and a course's rating and
// slope, saved in record 1 of PLAYER.DAT on the golfer's word.
#pragma once

#include "platform/console.h"
#include "store/records.h"
#include "store/shell_state.h"

namespace reports {

// The index for a low score on a course of the given rating and slope, every step in single
// precision: 0 when the adjusted low score is at or below the rating, else the distance
// above it x 113 / slope, at most 38.4. A slope of 0 or less counts as 113.
float ComputeHandicapIndex(float lowScore, float rating, float slope);

// The index computed goes into player, which is saved on the golfer's word.
void HandicapIndex(platform::Console& con, const store::ShellState& state, store::PlayerRecord& player);

}  // namespace reports
