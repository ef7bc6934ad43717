// The four statistics asked after the scores of a new game, each with its plausibility
// rule: an implausible answer is replaced and the replacement shown in its place.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "store/records.h"

namespace entry {

// A statistic as it is stored, and the text written over the typed answer (empty when
// the answer stands as typed).
struct CheckedStatistic {
  std::int16_t value = 0;
  std::string shown;
  bool operator==(const CheckedStatistic&) const = default;
};

// At most one green per hole played; 0 is shown as a number.
CheckedStatistic CheckGreensInReg(std::int16_t typed, float holesPlayed);
// Fewer than 12 putts on 18 holes (6 on 9) cannot be right: 40 (20) is taken instead.
CheckedStatistic CheckTotalPutts(std::int16_t typed, float holesPlayed);
// At most one fairway per hole that is not a par 3; 0 is shown as a number.
CheckedStatistic CheckFairwaysHit(std::int16_t typed, int fairwayHoles);
// At most one sand save per hole played.
CheckedStatistic CheckSandSaves(std::int16_t typed, float holesPlayed);

// Draws the statistics heading and asks the four statistics.
void EnterGameStatistics(platform::Console& con, store::GameRecord& game);

}  // namespace entry
