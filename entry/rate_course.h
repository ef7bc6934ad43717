// The golfer's evaluation of the course just played: five points from 1 to 10 and an
// overall rating derived from them, or 3 for all six when the golfer declines.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "store/records.h"

namespace entry {

// A typed rating: rounded half to even, above 10 taken as 10, below 1 as the default 3.
std::int16_t RatingFromAnswer(std::string_view digits);

// Asks whether to rate the course and fills the six ratings; true when the rating screen
// was shown (the save question then goes on row 15, else on row 24).
bool RateCourse(platform::Console& con, store::GameRecord& game);

}  // namespace entry
