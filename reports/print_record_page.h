// The printed page of one game: header, details and statistics in three columns, the
// course ratings, a framed score card of holes 1-9 beside 10-18 with the nine totals, the
// summary and a heading for notes. CP437 text, each line ended by CR LF, the page by a
// form feed with no line end after it.
#pragma once

#include <string>

#include "store/records.h"

namespace reports {

std::string PrintedPage(const store::GameRecord& game, int number, const std::string& golfer);

// The par of a nine without strokes is printed as 0: sets FrontPar or BackPar to 0 when
// only the other nine has strokes.
void ClearParOfUnplayedNine(store::GameRecord& game);

}  // namespace reports
