/*
 * Turns the counts of one game record into percentages and putts per hole; both percentages go
 * through WholePercentage and so share its rounding, and a zero divisor gives 0 instead of a
 * division.
 */
#include "rules/game_figures.h"

#include <cmath>
#include <limits>

#include "toolkit/number_format.h"

namespace rules {

float WholePercentage(double part, double whole) {
  if (whole == 0.0) return 0;
  // Multiplying first keeps an exact half exact (1 of 8 is 12.5, not 12.500000000000002).
  double percent = toolkit::RoundHalfEven(part * 100.0 / whole);
  constexpr double kLargest = std::numeric_limits<float>::max();
  // The plain cast is undefined for a finite value outside float's range, so such a percentage
  // becomes an infinity of its own sign first.
  if (std::fabs(percent) > kLargest) return static_cast<float>(std::copysign(HUGE_VAL, percent));
  return static_cast<float>(percent);
}

float GreensPercentage(const store::GameRecord& game) { return WholePercentage(game.GreensInReg, game.HolesPlayed); }

float FairwaysPercentage(const store::GameRecord& game) { return WholePercentage(game.FairwaysHit, game.FairwayHoles); }

float PuttingAverage(const store::GameRecord& game) {
  if (game.HolesPlayed == 0.0f) return 0.0f;
  return static_cast<float>(game.TotalPutts) / game.HolesPlayed;
}

}  // namespace rules
