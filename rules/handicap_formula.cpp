#include "rules/handicap_formula.h"

#include <algorithm>

namespace rules {

namespace {

constexpr float kBaseSlope = 113.0f;
constexpr float kMaxIndex = 38.4f;

}  // namespace

float SlopeUsed(float slope) { return slope > 0.0f ? slope : kBaseSlope; }

float ComputeHandicapIndex(float lowScore, float rating, float slope) {
  float adjusted = lowScore * 10.31f;
  adjusted = adjusted * 0.096f;
  // At or below the rating there is nothing to handicap (this also keeps a score that
  // lies below the rating from earning an index for its distance under it).
  if (!(adjusted > rating)) return 0.0f;
  float difference = adjusted - rating;
  float index = difference * kBaseSlope / SlopeUsed(slope);
  return std::min(index, kMaxIndex);
}

}  // namespace rules
