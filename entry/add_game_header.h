// The game header of a new game: the course played, date, partner, fees, holes played
// and which nine, with the golfer's index and the course handicap derived from it.
#pragma once

#include <cstdint>
#include <optional>

#include "entry/nines_answer.h"
#include "platform/console.h"
#include "store/records.h"

namespace entry {

// Strokes the golfer receives on a course: index x slope / 113 in single precision, the
// nearest whole number with an exact half rounded upward.
std::int16_t CourseHandicapFor(float index, float slope);

// Draws the header screen and fills the game's header fields; nullopt when the golfer
// quits at the date or at the nine question.
std::optional<NinesAnswer> EnterGameHeader(platform::Console& con, const store::CourseRecord& course,
                                           const store::PlayerRecord& player, store::GameRecord& game);

}  // namespace entry
