// The season report's figures over the rounds chosen, apart from their drawing: each
// course's rounds, the personal bests, the months and the game files' seasons.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "export/report_rounds.h"
#include "rules/world_handicap.h"

namespace exporting {

struct CourseRow {
  int holes = 0;  // 18, 9, or 0 for any other number of holes
  int rounds = 0;
  double strokes = 0;
  std::optional<double> best;
  std::map<int, int> pars;                   // rounds by their par played
  std::vector<rules::Tenths> differentials;  // of its 18-hole scores
};

struct CourseFigures {
  std::string name;
  std::optional<rules::CourseRating> rating;
  std::vector<CourseRow> rows;  // 18 holes, 9 holes, others: those with rounds
  std::array<ToPar, 18> holes;
  std::array<int, 18> holePar{};  // the par of each hole in its latest round
};

// Courses in the order of their names; their holes from the sums over the holes.
std::vector<CourseFigures> FiguresByCourse(const std::vector<ChosenRound>& rounds, const HoleSums& sums);

struct PersonalBests {
  std::optional<ChosenRound> lowest18, lowest9, mostPars, fewestPutts;
  int mostParsCount = 0;
};
// The earliest round wins a tie.
PersonalBests FindPersonalBests(const std::vector<ChosenRound>& rounds);

struct MonthFigures {
  int month = 0;  // year x 12 + month - 1
  int rounds = 0;
  double fees = 0;
};
// Every month from the first round's to the last one's, those without a round included.
std::vector<MonthFigures> FiguresByMonth(const std::vector<ChosenRound>& rounds);

// A game file's figures: its rounds, scoring classes and dates.
struct SeasonFigures {
  int rounds = 0;
  ScoreClassCounts classes{};
  std::optional<std::int32_t> firstDay, lastDay;
};
std::vector<SeasonFigures> FiguresBySeason(const SeasonReportData& data);

}  // namespace exporting
