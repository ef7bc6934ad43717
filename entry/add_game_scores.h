// The score grid of a new game: the strokes of every hole played, typed under the hole's
// par, each hole classified as soon as its score is taken.
#pragma once

#include "entry/nines_answer.h"
#include "platform/console.h"
#include "store/records.h"

namespace entry {

// Draws the grid of the nine (or both nines) played below the game header and asks every
// hole; sets Holes, FrontStrokes, BackStrokes and the class counters.
void EnterScores(platform::Console& con, const store::CourseRecord& course, NinesAnswer nines, store::GameRecord& game);

}  // namespace entry
