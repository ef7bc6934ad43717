// One stored game on screen: the full-screen record view and the score card.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "store/records.h"

namespace reports {

// Which item of the record view the calling review writes in blue.
enum class ReviewHighlight { Course, Score };

// Draws the record view of game `number` (80x25), waits for a key and returns.
void ShowGameRecord(platform::Console& con, const store::GameRecord& game, int number, ReviewHighlight highlight,
                    const std::string& golferName);
// Draws the score card of game `number`, waits for a key and returns.
void ShowScoreCard(platform::Console& con, const store::GameRecord& game, int number, const std::string& golferName);

}  // namespace reports
