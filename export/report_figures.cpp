/*
 * Turns the chosen rounds into the figures that the report's sections draw, by course, personal
 * best, month and game file. Each function makes one pass over the rounds and keeps nothing
 * between calls. Sums over single holes are not made here but copied from the HoleSums gathered
 * while the records were read. The months and the ties among bests depend on the rounds being in
 * date order already.
 */
#include "export/report_figures.h"

#include <algorithm>
#include <cmath>

#include "rules/game_date.h"

namespace exporting {

namespace {

// A total that is not finite or not above 0 counts as no score, so it can neither become a best
// nor spoil a sum.
std::optional<double> Strokes(const ChosenRound& r) {
  double s = r.strokes;
  if (!std::isfinite(s) || s <= 0) return std::nullopt;
  return s;
}

}  // namespace

std::vector<CourseFigures> FiguresByCourse(const std::vector<ChosenRound>& rounds, const HoleSums& sums) {
  std::map<std::string, CourseFigures> byName;
  for (const auto& r : rounds) {
    auto& course = byName[r.course->name];
    // Each round leaves at least one row behind, so an empty list marks a course met for the first
    // time. Its rating is therefore that of its first round here.
    if (course.rows.empty()) {
      course.name = r.course->name;
      course.rating = r.course->rating;
      if (auto holes = sums.courses.find(r.course->name); holes != sums.courses.end()) {
        course.holes = holes->second.holes;
        course.holePar = holes->second.holePar;
      }
    }
    int holes = r.holes == 18 || r.holes == 9 ? r.holes : 0;
    auto row =
        std::find_if(course.rows.begin(), course.rows.end(), [&](const CourseRow& c) { return c.holes == holes; });
    if (row == course.rows.end()) {
      course.rows.push_back({});
      row = course.rows.end() - 1;
      row->holes = holes;
    }
    ++row->rounds;
    if (auto strokes = Strokes(r)) {
      row->strokes += *strokes;
      row->best = std::min(row->best.value_or(*strokes), *strokes);
    }
    ++row->pars[r.parPlayed];
    if (holes == 18 && r.differential != rules::kNoTenths) row->differentials.push_back(r.differential);
  }
  std::vector<CourseFigures> courses;
  for (auto& [name, course] : byName) {
    // The keys are 0 for 18 holes, 9 for 9 holes and 99 for the others, which puts the rows in
    // that order.
    std::sort(course.rows.begin(), course.rows.end(), [](const CourseRow& a, const CourseRow& b) {
      return (a.holes == 0 ? 99 : 18 - a.holes) < (b.holes == 0 ? 99 : 18 - b.holes);
    });
    courses.push_back(std::move(course));
  }
  return courses;
}

PersonalBests FindPersonalBests(const std::vector<ChosenRound>& rounds) {
  PersonalBests best;
  // The strict comparison keeps the round already held on a tie, so the earliest wins only if the
  // rounds come by date.
  auto lower = [](std::optional<ChosenRound>& holder, const ChosenRound& r, double value, auto of) {
    if (!holder || value < of(*holder)) holder = r;
  };
  auto strokesOf = [](const ChosenRound& r) { return Strokes(r).value_or(0); };
  auto puttsOf = [](const ChosenRound& r) { return static_cast<double>(r.putts); };
  for (const auto& r : rounds) {
    auto strokes = Strokes(r);
    if (strokes && r.holes == 18) lower(best.lowest18, r, *strokes, strokesOf);
    if (strokes && r.holes == 9) lower(best.lowest9, r, *strokes, strokesOf);
    if (r.holes == 18 && r.putts > 0) lower(best.fewestPutts, r, r.putts, puttsOf);
    int pars = r.pars;
    if (pars > best.mostParsCount) {
      best.mostParsCount = pars;
      best.mostPars = r;
    }
  }
  return best;
}

std::vector<MonthFigures> FiguresByMonth(const std::vector<ChosenRound>& rounds) {
  std::vector<MonthFigures> months;
  for (const auto& r : rounds) {
    if (!Dated(r)) continue;
    int month = rules::MonthNumber(r.day);
    // The loop after this fills gaps: January followed by April adds February and March with
    // zeros. A round of an earlier month than the last would be counted in the last, hence the
    // need for date order.
    if (months.empty()) months.push_back({month, 0, 0});
    while (months.back().month < month) months.push_back({months.back().month + 1, 0, 0});
    ++months.back().rounds;
    months.back().fees += r.fees;
  }
  return months;
}

std::vector<SeasonFigures> FiguresBySeason(const SeasonReportData& data) {
  std::vector<SeasonFigures> seasons(data.fileNames.size());
  // The sums grow only as far as the highest file number with a round added, so they can be
  // shorter than the list of files; the remaining files keep zero counts.
  for (std::size_t i = 0; i < seasons.size() && i < data.holes.seasons.size(); ++i)
    seasons[i].classes = data.holes.seasons[i];
  for (const auto& r : data.chosen) {
    auto& season = seasons[static_cast<std::size_t>(r.file)];
    ++season.rounds;
    if (!Dated(r)) continue;
    season.firstDay = std::min(season.firstDay.value_or(r.day), r.day);
    season.lastDay = std::max(season.lastDay.value_or(r.day), r.day);
  }
  return seasons;
}

}  // namespace exporting
