/*
 * Adds up the holes of each chosen round as its record is read, so that the 18 scores need not be
 * kept. HoleSums::add passes one round's scores to the sums by game file, par, course and nine,
 * and HolePlayed decides for all of them whether a hole counts. Rounds must be added in file order
 * for the par of a course's holes to be right.
 */
#include "export/report_hole_sums.h"

#include <algorithm>

namespace exporting {

namespace {

void AddToCourse(CourseHoles& course, std::int32_t day, const HoleScores& scores) {
  for (std::size_t h = 0; h < 18; ++h) {
    const auto& hole = scores[h];
    if (!HolePlayed(hole)) continue;
    course.holes[h].add(hole);
    // The rounds come in file order, so of two on one day the later is the later here too.
    if (course.holes[h].holes == 1 || day >= course.parDay[h]) {
      course.holePar[h] = hole.Par;
      course.parDay[h] = day;
    }
  }
}

void AddNines(NineFigures& nines, const HoleScores& scores) {
  // A single unplayed hole leaves the whole round out, so both nines cover the same rounds.
  if (!std::all_of(scores.begin(), scores.end(), HolePlayed)) return;
  ++nines.rounds;
  for (std::size_t h = 0; h < 18; ++h) {
    (h < 9 ? nines.frontStrokes : nines.backStrokes) += scores[h].Strokes;
    (h < 9 ? nines.frontPar : nines.backPar) += scores[h].Par;
  }
}

}  // namespace

bool HolePlayed(const store::HoleScore& hole) { return hole.Par > 0 && hole.Strokes > 0; }

int ParsIn(const HoleScores& holes) {
  return static_cast<int>(std::count_if(holes.begin(), holes.end(),
                                        [](const auto& hole) { return HolePlayed(hole) && hole.Strokes == hole.Par; }));
}

void CountScoreClasses(ScoreClassCounts& counts, const HoleScores& holes) {
  for (const auto& hole : holes) {
    if (!HolePlayed(hole)) continue;
    int toPar = hole.Strokes - hole.Par;
    // Two or more under par is class 0. Otherwise -1 gives 1, par gives 2, +2 gives 4, and from +3
    // on the limit of 4 gives 5.
    std::size_t which = toPar <= -2 ? 0 : static_cast<std::size_t>(std::min(toPar + 1, 4) + 1);
    ++counts[which];
  }
}

void ToPar::add(const store::HoleScore& hole) {
  strokesOverPar += hole.Strokes - hole.Par;
  ++holes;
}

std::optional<double> ToPar::average() const {
  if (holes == 0) return std::nullopt;
  return strokesOverPar / static_cast<double>(holes);
}

void HoleSums::add(int file, std::int32_t day, const std::string& course, int holes, const HoleScores& scores) {
  const auto season = static_cast<std::size_t>(file);
  // File numbers may skip ahead; the entries added between start at zero.
  if (seasons.size() <= season) seasons.resize(season + 1);
  CountScoreClasses(seasons[season], scores);
  for (const auto& hole : scores)
    if (HolePlayed(hole) && hole.Par >= 3 && hole.Par <= 5) byPar[static_cast<std::size_t>(hole.Par - 3)].add(hole);
  AddToCourse(courses[course], day, scores);
  if (holes == 18) AddNines(nines, scores);
}

}  // namespace exporting
