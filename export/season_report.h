// The season report: one self-contained HTML page (no script, no network, readable on a
// phone and printable) about the rounds chosen, in date order: strokes per round, the
// index after every score, the scoring classes per season, the holes by par, each course,
// the personal bests, the two nines, putts, greens and fairways, and the months.
#pragma once

#include <string>

#include "export/html_writer.h"
#include "export/report_rounds.h"

namespace exporting {

// Writes the page to `sink` piece by piece; the rounds are put in date order first.
void WriteSeasonReport(SeasonReportData& data, const PageSink& sink);
// The page as one text.
std::string SeasonReportHtml(SeasonReportData data);

}  // namespace exporting
