#include "export/report_rounds.h"

#include <cmath>

#include "export/field_values.h"
#include "rules/game_date.h"

namespace exporting {

namespace {

bool SameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

float Fee(float fee) { return std::isfinite(fee) ? fee : 0.0f; }

}  // namespace

bool RoundChoice::takes(std::int32_t day, const std::string& courseName) const {
  if ((fromDay || toDay) && day == rules::kEarliestDay) return false;
  if (fromDay && day < *fromDay) return false;
  if (toDay && day > *toDay) return false;
  return !course || SameLetters(*course, courseName);
}

RoundDetails DetailsOf(const store::GameRecord& game) {
  RoundDetails d;
  d.courseName = std::get<std::string>(TextValue(game.CourseName));
  d.partner = std::get<std::string>(TextValue(game.Partner));
  d.holesPlayed = game.HolesPlayed;
  d.strokes = game.TotalStrokes;
  d.putts = game.TotalPutts;
  d.greens = game.GreensInReg;
  d.fairwaysHit = game.FairwaysHit;
  d.fairwayHoles = game.FairwayHoles;
  d.fees = Fee(game.GreenFee) + Fee(game.CartFee);
  d.holes = game.Holes;
  return d;
}

void SeasonReportData::addGame(int file, int recordNumber, const store::GameRecord& game) {
  rounds.push_back(rules::RoundOf(file, recordNumber, game, courses));
  details.push_back(DetailsOf(game));
}

bool ChoiceTakes(const RoundChoice& choice, rules::DayInFileOrder& days, const store::GameRecord& game) {
  std::int32_t day = days.next(rules::ReadGameDate(game.GameDate));
  return !choice.any() || choice.takes(day, std::get<std::string>(TextValue(game.CourseName)));
}

std::optional<std::int32_t> ChoiceDay(std::string_view typed) {
  auto date = rules::ReadGameDate(typed);
  if (!date) return std::nullopt;
  return rules::DayNumber(*date);
}

}  // namespace exporting
