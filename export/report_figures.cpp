#include "export/report_figures.h"

#include <algorithm>
#include <cmath>

#include "export/day_calendar.h"

namespace exporting {

namespace {

bool Dated(const ChosenRound& r) { return r.score->day != rules::kEarliestDay; }

int MonthOf(std::int32_t day) {
  auto date = DateOfDay(day);
  return date.year * 12 + date.month - 1;
}

std::optional<double> Strokes(const ChosenRound& r) {
  double s = r.details->strokes;
  if (!std::isfinite(s) || s <= 0) return std::nullopt;
  return s;
}

}  // namespace

std::vector<ChosenRound> ChooseRounds(const SeasonReportData& data, const rules::HandicapHistory& history) {
  std::vector<ChosenRound> chosen;
  for (const auto& score : history.scores) {
    const auto& details = data.details[score.round];
    if (data.choice.takes(score.day, details.courseName))
      chosen.push_back({&score, &data.rounds[score.round], &details});
  }
  return chosen;
}

bool HolePlayed(const store::HoleScore& hole) { return hole.Par > 0 && hole.Strokes > 0; }

void CountScoreClasses(ScoreClassCounts& counts, const RoundDetails& round) {
  for (const auto& hole : round.holes) {
    if (!HolePlayed(hole)) continue;
    int toPar = hole.Strokes - hole.Par;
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

std::array<ToPar, 3> ToParByHolePar(const std::vector<ChosenRound>& rounds) {
  std::array<ToPar, 3> byPar;
  for (const auto& r : rounds)
    for (const auto& hole : r.details->holes)
      if (HolePlayed(hole) && hole.Par >= 3 && hole.Par <= 5) byPar[static_cast<std::size_t>(hole.Par - 3)].add(hole);
  return byPar;
}

std::vector<CourseFigures> FiguresByCourse(const std::vector<ChosenRound>& rounds) {
  std::map<std::string, CourseFigures> byName;
  for (const auto& r : rounds) {
    auto& course = byName[r.details->courseName];
    if (course.rows.empty()) {
      course.name = r.details->courseName;
      course.rating = r.round->course;
    }
    int holes = r.round->holes == 18 || r.round->holes == 9 ? r.round->holes : 0;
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
    ++row->pars[r.round->parPlayed];
    if (holes == 18 && r.score->differential) row->differentials.push_back(*r.score->differential);
    for (std::size_t h = 0; h < 18; ++h) {
      const auto& hole = r.details->holes[h];
      if (!HolePlayed(hole)) continue;
      course.holes[h].add(hole);
      course.holePar[h] = hole.Par;
    }
  }
  std::vector<CourseFigures> courses;
  for (auto& [name, course] : byName) {
    std::sort(course.rows.begin(), course.rows.end(), [](const CourseRow& a, const CourseRow& b) {
      return (a.holes == 0 ? 99 : 18 - a.holes) < (b.holes == 0 ? 99 : 18 - b.holes);
    });
    courses.push_back(std::move(course));
  }
  return courses;
}

int ParsIn(const RoundDetails& round) {
  return static_cast<int>(std::count_if(round.holes.begin(), round.holes.end(),
                                        [](const auto& hole) { return HolePlayed(hole) && hole.Strokes == hole.Par; }));
}

PersonalBests FindPersonalBests(const std::vector<ChosenRound>& rounds) {
  PersonalBests best;
  auto lower = [](std::optional<ChosenRound>& holder, const ChosenRound& r, double value, auto of) {
    if (!holder || value < of(*holder)) holder = r;
  };
  auto strokesOf = [](const ChosenRound& r) { return Strokes(r).value_or(0); };
  auto puttsOf = [](const ChosenRound& r) { return static_cast<double>(r.details->putts); };
  for (const auto& r : rounds) {
    auto strokes = Strokes(r);
    if (strokes && r.round->holes == 18) lower(best.lowest18, r, *strokes, strokesOf);
    if (strokes && r.round->holes == 9) lower(best.lowest9, r, *strokes, strokesOf);
    if (r.round->holes == 18 && r.details->putts > 0) lower(best.fewestPutts, r, r.details->putts, puttsOf);
    int pars = ParsIn(*r.details);
    if (pars > best.mostParsCount) {
      best.mostParsCount = pars;
      best.mostPars = r;
    }
  }
  return best;
}

NineFigures FrontAndBack(const std::vector<ChosenRound>& rounds) {
  NineFigures nines;
  for (const auto& r : rounds) {
    const auto& holes = r.details->holes;
    if (r.round->holes != 18 || !std::all_of(holes.begin(), holes.end(), HolePlayed)) continue;
    ++nines.rounds;
    for (std::size_t h = 0; h < 18; ++h) {
      (h < 9 ? nines.frontStrokes : nines.backStrokes) += holes[h].Strokes;
      (h < 9 ? nines.frontPar : nines.backPar) += holes[h].Par;
    }
  }
  return nines;
}

std::vector<MonthFigures> FiguresByMonth(const std::vector<ChosenRound>& rounds) {
  std::vector<MonthFigures> months;
  for (const auto& r : rounds) {
    if (!Dated(r)) continue;
    int month = MonthOf(r.score->day);
    if (months.empty()) months.push_back({month, 0, 0});
    while (months.back().month < month) months.push_back({months.back().month + 1, 0, 0});
    ++months.back().rounds;
    months.back().fees += r.details->fees;
  }
  return months;
}

std::vector<SeasonFigures> FiguresBySeason(const SeasonReportData& data, const std::vector<ChosenRound>& rounds) {
  std::vector<SeasonFigures> seasons(data.fileNames.size());
  for (const auto& r : rounds) {
    auto& season = seasons[static_cast<std::size_t>(r.round->file)];
    ++season.rounds;
    CountScoreClasses(season.classes, *r.details);
    if (!Dated(r)) continue;
    season.firstDay = std::min(season.firstDay.value_or(r.score->day), r.score->day);
    season.lastDay = std::max(season.lastDay.value_or(r.score->day), r.score->day);
  }
  return seasons;
}

}  // namespace exporting
