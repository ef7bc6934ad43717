/*
 * Chooses the rounds of the report and keeps a small ChosenRound of each.
 * SeasonReportData::addGame takes the records in file order, tests each against the choice, stores
 * its figures and passes its holes on to the sums. A caller can return to an earlier Mark, and
 * putInDateOrder sorts what was gathered. ChoiceTakes makes the same test on a record without
 * storing anything.
 */
#include "export/report_rounds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>
#include <tuple>

#include "export/field_values.h"
#include "rules/game_date.h"

namespace exporting {

namespace {

// Only the letters A to Z are folded; other bytes must match exactly.
bool SameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// One fee that is not finite would spoil the sum of its whole month, so it counts as 0.
float Fee(float fee) { return std::isfinite(fee) ? fee : 0.0f; }

}  // namespace

// Both limits are inclusive. A round without a date is refused as soon as either limit is given,
// since it cannot be placed.
bool RoundChoice::takes(std::int32_t day, const std::string& courseName) const {
  if ((fromDay || toDay) && day == rules::kEarliestDay) return false;
  if (fromDay && day < *fromDay) return false;
  if (toDay && day > *toDay) return false;
  return !course || SameLetters(*course, courseName);
}

bool ReportNames::ByNameAndRating::operator()(const CourseName& a, const CourseName& b) const {
  // Ratings by their bits, so that every rating, one not a number too, is one key.
  auto key = [](const CourseName& c) {
    // Comparing a rating that is not a number with < would break the strict order that the lookup
    // relies on.
    return std::tuple(std::string_view(c.name), c.rating.has_value(),
                      c.rating ? std::bit_cast<std::uint32_t>(c.rating->rating) : 0u,
                      c.rating ? std::bit_cast<std::uint32_t>(c.rating->slope) : 0u);
  };
  return key(a) < key(b);
}

void SeasonReportData::addGame(int file, int recordNumber, const store::GameRecord& game,
                               const GameHandicap& handicap) {
  // As the index reads the record; the round itself is not kept.
  const rules::Round round = rules::RoundOf(file, recordNumber, game, courses);
  // The day reader carries state from record to record, so it must see this one even if the choice
  // then refuses it.
  const std::int32_t day = days_.next(round.date);
  std::string courseName = std::get<std::string>(TextValue(game.CourseName));
  if (!choice.takes(day, courseName)) return;
  ChosenRound& r = chosen.emplace_back();
  // Rounds of the same course and rating point at one shared entry, which must live as long as
  // they do. courseName is moved from here, so the name is read through r.course afterwards.
  r.course = &*names_->courses.insert({std::move(courseName), round.course}).first;
  r.partner = &*names_->partners.insert(std::get<std::string>(TextValue(game.Partner))).first;
  r.day = day;
  // The place in file order, which later settles the order of rounds on the same day.
  r.position = static_cast<std::uint32_t>(chosen.size() - 1);
  r.file = file;
  r.recordNumber = recordNumber;
  r.holesPlayed = game.HolesPlayed;
  r.strokes = game.TotalStrokes;
  r.fees = Fee(game.GreenFee) + Fee(game.CartFee);
  r.parPlayed = game.ParPlayed;
  r.putts = game.TotalPutts;
  r.greens = game.GreensInReg;
  r.fairwaysHit = game.FairwaysHit;
  r.fairwayHoles = game.FairwayHoles;
  r.holes = static_cast<std::int8_t>(round.holes);
  r.pars = static_cast<std::uint8_t>(ParsIn(game.Holes));
  r.adjustedGross = handicap.adjustedGross.value_or(rules::kNoAdjustedGross);
  r.differential = handicap.differential.value_or(rules::kNoTenths);
  r.indexAfter = handicap.indexAfter.value_or(rules::kNoTenths);
  r.counting = handicap.counting;
  holes.add(file, day, r.course->name, round.holes, game.Holes);
}

// The rounds, the sums and the day reader must go back together, or later records would be added
// to figures of rounds no longer held. This works only before putInDateOrder, as the rounds
// dropped are those at the end.
void SeasonReportData::backTo(const Mark& mark) {
  chosen.resize(mark.chosen);
  holes = mark.holes;
  days_ = mark.days;
}

void SeasonReportData::putInDateOrder() {
  // The positions are all different: the order is the one of a stable sort by day.
  std::sort(chosen.begin(), chosen.end(), [](const ChosenRound& a, const ChosenRound& b) {
    return a.day != b.day ? a.day < b.day : a.position < b.position;
  });
}

bool ChoiceTakes(const RoundChoice& choice, rules::DayInFileOrder& days, const store::GameRecord& game) {
  // The day is read before the choice is looked at, so that the reader advances for each record,
  // as in addGame.
  std::int32_t day = days.next(rules::ReadGameDate(game.GameDate));
  return !choice.any() || choice.takes(day, std::get<std::string>(TextValue(game.CourseName)));
}

std::optional<std::int32_t> ChoiceDay(std::string_view typed) {
  auto date = rules::ReadGameDate(typed);
  if (!date) return std::nullopt;
  return rules::DayNumber(*date);
}

}  // namespace exporting
