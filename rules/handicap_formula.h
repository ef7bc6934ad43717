// The handicap index of the handicap screen: the old formula over the lowest of five
// scores typed by hand.
#pragma once

namespace rules {

// The index for a low score on a course of the given rating and slope, every step in single
// precision: 0 when the adjusted low score is at or below the rating, else the distance
// above it x 113 / slope, at most 38.4. A slope of 0 or less counts as 113.
float ComputeHandicapIndex(float lowScore, float rating, float slope);

// A slope that no course can have (0, negative, or not a number) counts as the base, 113.
float SlopeUsed(float slope);

}  // namespace rules
