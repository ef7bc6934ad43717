// The season report's figures over the rounds chosen, apart from their drawing: the
// scoring classes, the average against par by a hole's par, each course's rounds and
// holes, the personal bests, the two nines and the months.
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

// A round of the report with its place in the index's history.
struct ChosenRound {
  const rules::ScoreFigures* score = nullptr;
  const rules::Round* round = nullptr;
  const RoundDetails* details = nullptr;
};

// The rounds the choice takes, in date order.
std::vector<ChosenRound> ChooseRounds(const SeasonReportData& data, const rules::HandicapHistory& history);

// A hole counts when it has a par and strokes (a hole not played has 0 strokes).
bool HolePlayed(const store::HoleScore& hole);

// Holes by their score against par.
inline constexpr std::size_t kScoreClasses = 6;
inline constexpr std::array<const char*, kScoreClasses> kScoreClassNames = {
    "Eagles or better", "Birdies", "Pars", "Bogeys", "Double bogeys", "Worse"};
using ScoreClassCounts = std::array<std::int64_t, kScoreClasses>;
void CountScoreClasses(ScoreClassCounts& counts, const RoundDetails& round);

// A sum of strokes against par over a number of holes.
struct ToPar {
  double strokesOverPar = 0;
  std::int64_t holes = 0;

  void add(const store::HoleScore& hole);
  std::optional<double> average() const;
};

// Par 3, 4 and 5 holes.
std::array<ToPar, 3> ToParByHolePar(const std::vector<ChosenRound>& rounds);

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

// Courses in the order of their names.
std::vector<CourseFigures> FiguresByCourse(const std::vector<ChosenRound>& rounds);

struct PersonalBests {
  std::optional<ChosenRound> lowest18, lowest9, mostPars, fewestPutts;
  int mostParsCount = 0;
};
// The earliest round wins a tie.
PersonalBests FindPersonalBests(const std::vector<ChosenRound>& rounds);
int ParsIn(const RoundDetails& round);

// The front and back nine of the 18-hole rounds whose every hole was played.
struct NineFigures {
  int rounds = 0;
  double frontStrokes = 0, backStrokes = 0, frontPar = 0, backPar = 0;
};
NineFigures FrontAndBack(const std::vector<ChosenRound>& rounds);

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
std::vector<SeasonFigures> FiguresBySeason(const SeasonReportData& data, const std::vector<ChosenRound>& rounds);

}  // namespace exporting
