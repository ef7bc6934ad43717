// The report's charts as inline SVG: one bar per game with its NET score as a dot beside
// it, horizontal bars for averages, and grouped bars comparing seasons. Every mark carries
// a <title> (shown on hover) with its exact figure; a value that is not a number draws a
// mark of no height, so that each game still has its mark.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace exporting {

struct GameMark {
  int recordNumber = 0;
  double strokes = 0;
  double net = 0;
  std::string title;  // plain UTF-8 text, escaped by the chart
};

// Bars of the strokes in file order; class "game-mark" on each bar, "net-mark" on each dot.
std::string GameScoreChart(const std::vector<GameMark>& games);

struct LabelledValue {
  std::string label;  // plain UTF-8
  double value = 0;
  std::string valueText;  // as shown at the end of the bar
};

// One horizontal bar per entry, longest value at full width.
std::string HorizontalBarChart(const std::vector<LabelledValue>& rows);

struct SeasonGroup {
  std::string name;                   // the game file
  std::vector<LabelledValue> values;  // one per series, in the order of the series
};

// The colour of the season numbered `season` (from 0) in the comparison.
std::string SeasonColour(std::size_t season);

// Side by side per season: one panel per series (each on its own scale), one bar per season.
std::string SeasonComparisonChart(const std::vector<std::string>& series, const std::vector<SeasonGroup>& seasons);

}  // namespace exporting
