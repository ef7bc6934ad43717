// The season report: one self-contained HTML page (no script, no network, printable on
// A4 and Letter) with, per game file, the summary screen's figures and a chart of every
// game's strokes and NET score, then the average strokes per course and the greens,
// fairways and putting figures of the seasons side by side.
#pragma once

#include <string>
#include <vector>

#include "export/data_files.h"

namespace exporting {

struct SeasonReportData {
  std::vector<RecordsOf<store::GameRecord>> seasons;  // the game files, in the order named
  float currentIndex = 0;                             // from PLAYER.DAT
  int courseCount = 0;                                // records of COURSE.DAT
};

std::string SeasonReportHtml(const SeasonReportData& data);

}  // namespace exporting
