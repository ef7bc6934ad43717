// The season report's figures over rounds a golfer can count by hand.
#include "export/report_figures.h"

#include <gtest/gtest.h>

#include <deque>

#include "rules/game_date.h"

namespace {

using exporting::ChosenRound;

std::int32_t Day(int year, int month, int day) { return rules::DayNumber({year, month, day}); }

// Rounds as the report keeps them, with the sums over their holes made as they are added.
struct Rounds {
  // Each ChosenRound points at its entry here. A deque's emplace_back leaves earlier elements
  // where they are; a vector could move them and leave the pointers dangling.
  std::deque<exporting::CourseName> courses;
  std::vector<ChosenRound> chosen;
  exporting::HoleSums sums;

  // Every hole at par + toPar[h]; a hole of toPar 99 is not played.
  ChosenRound& add(std::int32_t day, std::vector<int> toPar, const std::string& course = "LINKS", int putts = 30,
                   float fees = 0, std::optional<rules::Tenths> differential = std::nullopt) {
    // Zeroed, so the holes past the end of a 9-hole round keep par 0 and 0 strokes.
    exporting::HoleScores holes{};
    ChosenRound r;
    r.holes = static_cast<std::int8_t>(toPar.size());
    int strokes = 0;
    for (std::size_t h = 0; h < toPar.size(); ++h) {
      // Each nine has the pars 4 4 3 4 5 4 4 4 4, which make 36, so 18 holes at par take 72
      // strokes.
      std::int16_t par = h % 9 == 2 ? 3 : h % 9 == 4 ? 5 : 4;
      // A hole not played has 0 strokes but still its par, which counts in parPlayed as well.
      std::int16_t s = toPar[h] == 99 ? 0 : static_cast<std::int16_t>(par + toPar[h]);
      holes[h] = {par, s};
      r.parPlayed = static_cast<std::int16_t>(r.parPlayed + par);
      strokes += s;
    }
    r.day = day;
    r.differential = differential.value_or(rules::kNoTenths);
    // Every round gets a CourseName of its own, even for a course already added, so figures by
    // course have to group by the name and not by the pointer.
    r.course = &courses.emplace_back(exporting::CourseName{course, std::nullopt});
    r.holesPlayed = static_cast<float>(r.holes), r.strokes = static_cast<float>(strokes);
    r.putts = static_cast<std::int16_t>(putts), r.fees = fees;
    r.pars = static_cast<std::uint8_t>(exporting::ParsIn(holes));
    r.position = static_cast<std::uint32_t>(chosen.size());
    sums.add(0, day, course, r.holes, holes);
    holesOf.push_back(holes);
    return chosen.emplace_back(r);
  }
  std::vector<exporting::HoleScores> holesOf;
};

std::vector<int> Even(int holes, int toPar = 0) { return std::vector<int>(static_cast<std::size_t>(holes), toPar); }

TEST(ReportFiguresTest, HolesAreClassedByTheirScoreAgainstPar) {
  Rounds r;
  // Pars 4 4 3 4 5 4 4 4 4: an albatross on the par 5, a hole in one on the par 3.
  r.add(Day(2026, 5, 1), {-2, -1, -2, 0, -3, 1, 2, 3, 99});
  r.add(Day(2026, 5, 2), {8, 0, 0, 0, 0, 0, 0, 0, 0});
  exporting::ScoreClassCounts counts{};
  for (const auto& holes : r.holesOf) exporting::CountScoreClasses(counts, holes);
  // The classes run from two under or better to three over or worse. The -2, -2 and -3 make 3, the
  // single 0 and the second round's eight make 9, the +3 and the +8 make 2. The 17 holes counted
  // are the 18 less the one not played.
  EXPECT_EQ(counts, (exporting::ScoreClassCounts{3, 1, 9, 1, 1, 2}));
}

TEST(ReportFiguresTest, ParThreesFoursAndFivesAgainstPar) {
  Rounds r;
  r.add(Day(2026, 5, 1), {1, 0, 1, 0, -1, 0, 0, 0, 2});  // par 3: +1; par 5: -1; par 4s: +3 in 7
  r.add(Day(2026, 5, 8), {0, 0, 0, 0, 0, 0, 0, 0, 0});
  const auto& byPar = r.sums.byPar;
  EXPECT_DOUBLE_EQ(*byPar[0].average(), 0.5);
  // Each nine has seven par 4s, so the two rounds give 14 of them, at +3 in all. The par 3s and
  // par 5s are averaged over two holes each.
  EXPECT_DOUBLE_EQ(*byPar[1].average(), 3.0 / 14);
  EXPECT_DOUBLE_EQ(*byPar[2].average(), -0.5);
}

TEST(ReportFiguresTest, CoursesKeepTheirEighteenAndNineHoleRoundsApart) {
  Rounds r;
  r.add(Day(2026, 5, 1), Even(18, 1), "LINKS", 30, 0, 150);
  r.add(Day(2026, 5, 2), Even(18, 0), "LINKS", 30, 0, 20);
  r.add(Day(2026, 5, 3), Even(9, 1), "LINKS", 30, 0, 99);  // a pair's: not the course's
  std::vector<int> front(18, 0);
  front[6] = 3;
  front[11] = -1;
  r.add(Day(2026, 5, 4), front, "OLD COURSE");
  auto courses = exporting::FiguresByCourse(r.chosen, r.sums);
  ASSERT_EQ(courses.size(), 2u);
  const auto& links = courses[0];
  EXPECT_EQ(links.name, "LINKS");
  ASSERT_EQ(links.rows.size(), 2u);
  EXPECT_EQ(links.rows[0].holes, 18);
  EXPECT_EQ(links.rows[0].rounds, 2);
  // 90 strokes at one over on every hole, then 72 at par; the 45 of the 9-hole round belong to the
  // other row.
  EXPECT_DOUBLE_EQ(links.rows[0].strokes, 72 + 18 + 72);
  EXPECT_EQ(*links.rows[0].best, 72);
  EXPECT_EQ(links.rows[0].differentials, (std::vector<rules::Tenths>{150, 20}));
  EXPECT_EQ(links.rows[1].holes, 9);
  EXPECT_TRUE(links.rows[1].differentials.empty());
  // The averages by hole take both lengths together: the first hole was played in three rounds,
  // the last only in the two of 18 holes.
  EXPECT_DOUBLE_EQ(*links.holes[0].average(), 2.0 / 3);  // +1, 0, +1
  EXPECT_DOUBLE_EQ(*links.holes[17].average(), 0.5);     // +1, 0
  EXPECT_EQ(links.holePar[2], 3);
  EXPECT_DOUBLE_EQ(*courses[1].holes[6].average(), 3);
  EXPECT_DOUBLE_EQ(*courses[1].holes[11].average(), -1);
}

TEST(ReportFiguresTest, PersonalBestsGoToTheEarliestOfEqualRounds) {
  Rounds r;
  r.add(Day(2026, 5, 1), Even(18, 1), "A", 31);
  r.add(Day(2026, 5, 2), Even(18, 0), "B", 33);
  r.add(Day(2026, 5, 3), Even(18, 0), "C", 29);
  r.add(Day(2026, 5, 4), Even(9, 0), "D", 12);  // a 9-hole round has the fewest putts, but not of 18 holes
  r.add(Day(2026, 5, 5), Even(18, 0), "E", 0);  // no putts recorded
  auto bests = exporting::FindPersonalBests(r.chosen);
  // B, C and E tie at 72 strokes and at 18 pars; B is the earliest, so it takes both bests.
  EXPECT_EQ(bests.lowest18->course->name, "B");
  EXPECT_EQ(bests.lowest9->course->name, "D");
  EXPECT_EQ(bests.mostPars->course->name, "B");
  EXPECT_EQ(bests.mostParsCount, 18);
  EXPECT_EQ(bests.fewestPutts->course->name, "C");
}

TEST(ReportFiguresTest, FrontAndBackNineOfTheWholeEighteenHoleRounds) {
  Rounds r;
  std::vector<int> holes(18, 0);
  for (std::size_t h = 9; h < 18; ++h) holes[h] = 1;
  r.add(Day(2026, 5, 1), holes);
  holes[17] = 99;  // the last hole not played
  r.add(Day(2026, 5, 2), holes);
  r.add(Day(2026, 5, 3), Even(9, 2));
  const auto& nines = r.sums.nines;
  // Only the first round counts: the second lacks its last hole and the third has no back nine.
  // One over on each of holes 10 to 18 makes the 9 below.
  EXPECT_EQ(nines.rounds, 1);
  EXPECT_DOUBLE_EQ(nines.frontStrokes - nines.frontPar, 0);
  EXPECT_DOUBLE_EQ(nines.backStrokes - nines.backPar, 9);
}

TEST(ReportFiguresTest, MonthsWithoutARoundStandBetween) {
  Rounds r;
  r.add(rules::kEarliestDay, Even(18), "A", 30, 100);  // before every date: in no month
  r.add(Day(2025, 11, 30), Even(18), "A", 30, 40);
  r.add(Day(2026, 1, 1), Even(18), "A", 30, 25.5f);
  r.add(Day(2026, 1, 31), Even(9), "A", 30, 10);
  auto months = exporting::FiguresByMonth(r.chosen);
  ASSERT_EQ(months.size(), 3u);
  // Months are numbered year * 12 + month - 1, so November 2025 is 24310 and January 2026 is
  // 24312, which leaves 24311 for the empty December.
  EXPECT_EQ(months[0].month, 2025 * 12 + 10);
  EXPECT_EQ(months[0].rounds, 1);
  EXPECT_EQ(months[1].rounds, 0);
  EXPECT_EQ(months[2].rounds, 2);
  EXPECT_DOUBLE_EQ(months[2].fees, 35.5);
}

TEST(ReportFiguresTest, TheChoiceTakesItsDatesInclusiveAndTheCourseInAnyCase) {
  exporting::RoundChoice choice;
  choice.fromDay = Day(2026, 5, 1);
  choice.toDay = Day(2026, 5, 31);
  choice.course = "Pebble Beach";
  struct Case {
    std::int32_t day;
    const char* course;
    bool taken;
  } cases[] = {
      {Day(2026, 5, 1), "PEBBLE BEACH", true},    {Day(2026, 5, 31), "pebble beach", true},
      {Day(2026, 4, 30), "PEBBLE BEACH", false},  {Day(2026, 6, 1), "PEBBLE BEACH", false},
      {Day(2026, 5, 9), "PEBBLE BEACHES", false}, {rules::kEarliestDay, "PEBBLE BEACH", false},
  };
  // The course has to match as a whole name, so PEBBLE BEACHES is out, and kEarliestDay falls
  // before fromDay.
  for (const auto& c : cases) EXPECT_EQ(choice.takes(c.day, c.course), c.taken) << rules::IsoDay(c.day);
  EXPECT_TRUE(exporting::RoundChoice{}.takes(rules::kEarliestDay, "ANY"));
  EXPECT_EQ(exporting::ChoiceDay("05/01/2026"), Day(2026, 5, 1));
  // A choice's dates are written month first; the ISO form gives no day at all rather than a wrong
  // one.
  EXPECT_EQ(exporting::ChoiceDay("2026-05-01"), std::nullopt);
}

}  // namespace
