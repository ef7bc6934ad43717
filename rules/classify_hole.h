// Sorting one hole's score into its score class against the hole's par.
#pragma once

#include "store/records.h"

namespace rules {

// Counts the hole in the game's counter for its class (hole in one, double eagle, eagle,
// birdie, par, bogey, double bogey, triple bogey, other) and counts it as a par-3 hole when
// its par is 3. Only pars 3 to 6 have classes; a score 4 or more under par has none.
void ClassifyHole(store::GameRecord& game, int currentPar, int currentStrokes);

}  // namespace rules
