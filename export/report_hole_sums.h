// The season report's sums over the holes of the rounds chosen, made as the records are
// read so that no round keeps its 18 holes: the scoring classes of each game file, the
// average against par by a hole's par, each course's holes, and the two nines.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store/records.h"

namespace exporting {

using HoleScores = std::array<store::HoleScore, 18>;

// A hole counts when it has a par and strokes (a hole not played has 0 strokes).
bool HolePlayed(const store::HoleScore& hole);
// The holes played in par.
int ParsIn(const HoleScores& holes);

// Holes by their score against par.
inline constexpr std::size_t kScoreClasses = 6;
inline constexpr std::array<const char*, kScoreClasses> kScoreClassNames = {
    "Eagles or better", "Birdies", "Pars", "Bogeys", "Double bogeys", "Worse"};
using ScoreClassCounts = std::array<std::int64_t, kScoreClasses>;
void CountScoreClasses(ScoreClassCounts& counts, const HoleScores& holes);

// A sum of strokes against par over a number of holes.
struct ToPar {
  double strokesOverPar = 0;
  std::int64_t holes = 0;

  void add(const store::HoleScore& hole);
  std::optional<double> average() const;
};

// A course's holes against par, and each hole's par in its latest round.
struct CourseHoles {
  std::array<ToPar, 18> holes;
  std::array<int, 18> holePar{};
  std::array<std::int32_t, 18> parDay{};  // the day of the round holePar is from
};

// The front and back nine of the 18-hole rounds whose every hole was played.
struct NineFigures {
  int rounds = 0;
  double frontStrokes = 0, backStrokes = 0, frontPar = 0, backPar = 0;
};

struct HoleSums {
  std::vector<ScoreClassCounts> seasons;  // by game file, numbered from 0
  std::array<ToPar, 3> byPar;             // par 3, 4 and 5 holes
  std::map<std::string, CourseHoles> courses;
  NineFigures nines;

  // Adds a round chosen, in file order: `holes` is 18, 9 or 0 as the index reads them.
  void add(int file, std::int32_t day, const std::string& course, int holes, const HoleScores& scores);
};

}  // namespace exporting
