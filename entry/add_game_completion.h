// The end of a new game: the values derived from its scores, and the save question.
#pragma once

#include "entry/nines_answer.h"
#include "platform/console.h"
#include "store/records.h"
#include "store/shell_state.h"

namespace entry {

// Totals, strokes per hole, state, par played and NET score (the course handicap, or half
// of it with the fraction dropped on nine holes).
void CompleteGameRecord(store::GameRecord& game, const store::CourseRecord& course, NinesAnswer nines);

// Shows the save question on `row`; Space writes the game at NextGameNumber of the game
// file (true), Esc discards it (false). Other keys are ignored.
bool OfferToSaveGame(platform::Console& con, store::GameRecord& game, int row, const store::ShellState& state);

}  // namespace entry
