// The figures of one game derived from its record (percentages and the putting average),
// which the record view, the printed record and the summary share.
#pragma once

#include "store/records.h"

namespace rules {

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

}  // namespace rules
