// One stored game on screen: the full-screen record view and the score card, and the
// figures they derive from the record (the printed record takes its greens percentage and
// putting average from here; its fairway percentage is its own).
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "store/records.h"

namespace reports {

// Which item of the record view the calling review writes in blue.
enum class ReviewHighlight { Course, Score };

// part x 100 / whole as a whole number, rounded once (a half to the even neighbour);
// 0 when there is no whole to take it of. Held in single precision, so the percentage of
// a damaged record (32767 greens of 1e-9 holes) is shown as it is, not wrapped.
float WholePercentage(double part, double whole);

// GreensInReg of HolesPlayed, in percent.
float GreensPercentage(const store::GameRecord& game);
// FairwaysHit of FairwayHoles, in percent; 0 for a game on par-3 holes only.
float FairwaysPercentage(const store::GameRecord& game);
// TotalPutts per hole played, in single precision; 0 when no holes are recorded.
float PuttingAverage(const store::GameRecord& game);

// Draws the record view of game `number` (80x25), waits for a key and returns.
void ShowGameRecord(platform::Console& con, const store::GameRecord& game, int number, ReviewHighlight highlight,
                    const std::string& golferName);
// Draws the score card of game `number`, waits for a key and returns.
void ShowScoreCard(platform::Console& con, const store::GameRecord& game, int number, const std::string& golferName);

}  // namespace reports
