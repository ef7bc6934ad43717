// The index rules, case by case, on rounds simple enough to check by hand: par-4 holes, a
// course of rating 72.0 and slope 113 unless told, so an 18-hole differential is the
// adjusted gross minus 72.
#include "rules/world_handicap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using rules::CalendarDate;
using rules::CourseRating;
using rules::IndexCap;
using rules::Round;
using rules::Tenths;

constexpr CourseRating kPar72{72.0f, 113.0f};

// Holes of par 4 with these strokes (9 of them for a nine: holes 1 to 9).
std::array<store::HoleScore, 18> Holes(const std::vector<int>& strokes) {
  std::array<store::HoleScore, 18> holes{};
  for (std::size_t h = 0; h < strokes.size(); ++h) holes[h] = {4, static_cast<std::int16_t>(strokes[h])};
  return holes;
}

// `over` strokes over par on n holes, at most one more on any hole than on another.
std::vector<int> Over(int over, int n = 18) {
  std::vector<int> strokes(static_cast<std::size_t>(n), 4 + over / n);
  for (int h = 0; h < std::abs(over % n); ++h) strokes[static_cast<std::size_t>(h)] += over > 0 ? 1 : -1;
  return strokes;
}

// A history whose rounds are dated one day apart from the first of January 2024 unless told.
struct History {
  std::vector<Round> rounds;
  std::int32_t nextDay = rules::DayNumber({2024, 1, 1});

  History& Play(const std::vector<int>& strokes, std::optional<CourseRating> course = kPar72,
                std::optional<CalendarDate> date = std::nullopt) {
    Round r;
    r.recordNumber = static_cast<int>(rounds.size()) + 1;
    r.date = date ? *date : DateOf(nextDay++);
    r.course = course;
    r.holes = static_cast<int>(strokes.size());
    r.parPlayed = 4 * r.holes;
    r.SetHoles(Holes(strokes));
    for (int s : strokes) r.gross += s;
    rounds.push_back(r);
    return *this;
  }
  History& Times(int n, const std::vector<int>& strokes, std::optional<CourseRating> course = kPar72) {
    for (int i = 0; i < n; ++i) Play(strokes, course);
    return *this;
  }
  rules::HandicapHistory Compute() const { return rules::ComputeHandicapHistory(rounds); }

  static CalendarDate DateOf(std::int32_t day) { return rules::DateOfDay(day); }
};

std::vector<std::optional<Tenths>> IndexesAfter(const rules::HandicapHistory& h) {
  std::vector<std::optional<Tenths>> out;
  for (const auto& s : h.scores) out.push_back(s.indexAfter);
  return out;
}

TEST(WorldHandicapTest, EachRowOfTheTableFrom3To20Differentials) {
  // Differentials in the order played, and the index after each, worked out by hand:
  // 3: lowest 12 - 2.0; 4: 12 - 1.0; 5: 12; 6: mean of 10, 12 - 1.0; 7-8: mean of 10, 12;
  // 9: (10+12+13)/3 = 11.67; 10-11: 10, 11, 12; 12-13: 10-13; 14: 9-12; 15: 9-13;
  // 16: 8-12; 17: 8-13; 18: 7-12; 19: 7-13; 20: 6-13; 21: the 20 drops out, the same 8.
  const int played[] = {20, 12, 18, 14, 16, 10, 22, 13, 17, 11, 19, 15, 21, 9, 23, 8, 24, 7, 25, 6, 30};
  const std::optional<Tenths> expected[] = {std::nullopt, std::nullopt, 100, 110, 120, 100, 110, 110, 117, 110, 110,
                                            115,          115,          105, 110, 100, 105, 95,  100, 95,  95};
  History h;
  for (int over : played) h.Play(Over(over));
  auto result = h.Compute();
  EXPECT_EQ(IndexesAfter(result), std::vector<std::optional<Tenths>>(std::begin(expected), std::end(expected)));
  EXPECT_EQ(result.index, 95);
  EXPECT_EQ(result.lowIndex, 95) << "the index after the 20th, a year or less before";
  std::vector<int> counting;
  for (const auto& s : result.scores)
    if (s.counting) counting.push_back(played[s.round]);
  EXPECT_EQ(counting, (std::vector<int>{12, 10, 13, 11, 9, 8, 7, 6}));
}

TEST(WorldHandicapTest, DifferentialsAndMeansRoundHalvesUp) {
  struct Case {
    int over;
    float rating, slope;
    Tenths differential;
  } cases[] = {
      {-2, 71.55f, 113, -15},  // -1.55 rounds up to -1.5
      {0, 71.55f, 113, 5},     // 0.45 to 0.5
      {0, 70.45f, 113, 16},    // 1.55 to 1.6
      {-2, 72.0f, 113, -20},   // a round under the rating
      {13, 70.5f, 120, 137},   // 113 / 120 x 14.5 = 13.654
      {13, 70.5f, 0, 145},     // a slope of 0 counts as 113
  };
  for (const auto& c : cases) {
    auto result = History().Play(Over(c.over), CourseRating{c.rating, c.slope}).Compute();
    EXPECT_EQ(result.scores[0].differential, c.differential) << c.over << " over on " << c.rating << "/" << c.slope;
  }
  // Six differentials: the mean of the lowest two less 1.0. (10.1 + 10.2) / 2 = 10.15 -> 10.2;
  // (-1.0 + -1.1) / 2 = -1.05 -> -1.0.
  auto up =
      History().Play(Over(10), CourseRating{71.9f, 113}).Play(Over(10), CourseRating{71.8f, 113}).Times(4, Over(14));
  EXPECT_EQ(up.Compute().index, 92);
  auto down = History().Play(Over(-1)).Play(Over(-1), CourseRating{72.1f, 113}).Times(4, Over(3));
  EXPECT_EQ(down.Compute().index, -20);
}

TEST(WorldHandicapTest, SoftAndHardCapAboveTheLowIndexOfTheYear) {
  // Twenty rounds of 10.0 make the low index 10.0; then rounds of 20.0, a week apart.
  History h;
  for (int i = 0; i < 40; ++i, h.nextDay += 6) h.Play(Over(i < 20 ? 10 : 20));
  auto result = h.Compute();
  // After the 33rd: 7 of 10.0 and one of 20.0 = 11.25; 34th: 12.5 (2.5 above, no cap);
  // 35th: 13.75, 0.8 over 13.0 keeps 0.4; 36th: 15.0 keeps 1.0; 37th: 16.25, 3.3 keeps 1.7;
  // 38th: 17.5 -> 15.3, above 10.0 + 5.0.
  const std::optional<Tenths> expected[] = {100, 113, 125, 134, 140, 147, 150, 150, 150};
  const IndexCap caps[] = {IndexCap::None, IndexCap::None, IndexCap::None, IndexCap::Soft, IndexCap::Soft,
                           IndexCap::Soft, IndexCap::Hard, IndexCap::Hard, IndexCap::Hard};
  for (std::size_t i = 0; i < 9; ++i) {
    const auto& s = result.scores[31 + i];
    EXPECT_EQ(s.indexAfter, expected[i]) << "score " << 32 + i;
    EXPECT_EQ(s.cap, caps[i]) << "score " << 32 + i;
    EXPECT_EQ(s.lowIndex, 100);
  }
  EXPECT_EQ(result.index, 150);
  EXPECT_EQ(result.lowIndex, 100);
  EXPECT_EQ(result.cap, IndexCap::Hard);
  EXPECT_FALSE(result.scores[18].lowIndex) << "fewer than 20 differentials: no low index";
}

TEST(WorldHandicapTest, TheLowIndexLooksBack365DaysTheSameDayIncluded) {
  for (int gap : {365, 366}) {
    History h;
    h.Times(20, Over(10));
    const std::int32_t twentieth = h.nextDay - 1;
    h.Play(Over(30), kPar72, History::DateOf(twentieth + gap));
    auto result = h.Compute();
    EXPECT_EQ(result.lowIndex, gap == 365 ? std::optional<Tenths>(100) : std::nullopt) << gap << " days";
    // Twenty equal differentials: the eight oldest of the most recent twenty count.
    for (std::size_t i = 0; i < 21; ++i) EXPECT_EQ(result.scores[i].counting, i >= 1 && i <= 8) << i;
  }
}

TEST(WorldHandicapTest, ExceptionalScoresReduceTheRecentTwentyAndAddUp) {
  struct Case {
    int over;
    float rating;
    Tenths index;
    int reduction;
  } cases[] = {
      {8, 72.0f, 131, 1},  // 8.0, 7.0 below 15.0: (7.0 + 7 x 14.0) / 8 = 13.125
      {8, 71.9f, 141, 0},  // 8.1, 6.9 below: (8.1 + 7 x 15.0) / 8 = 14.14
      {5, 71.9f, 128, 1},  // 5.1, 9.9 below: (4.1 + 7 x 14.0) / 8 = 12.76
      {5, 72.0f, 118, 2},  // 5.0, 10.0 below: (3.0 + 7 x 13.0) / 8 = 11.75
  };
  for (const auto& c : cases) {
    auto result = History().Times(20, Over(15)).Play(Over(c.over), CourseRating{c.rating, 113}).Compute();
    EXPECT_EQ(result.scores[20].exceptionalReduction, c.reduction) << c.over << " on " << c.rating;
    EXPECT_EQ(result.index, c.index) << c.over << " on " << c.rating;
    EXPECT_EQ(result.scores[20].differential, c.over * 10 + (c.rating == 72.0f ? 0 : 1)) << "before reductions";
  }
  // After the 2.0 of a 5.0, a 4.0 lies 7.8 below 11.8: 1.0 more off rounds 3 to 22.
  auto result = History().Times(20, Over(15)).Play(Over(5)).Play(Over(4)).Compute();
  EXPECT_EQ(result.scores[21].exceptionalReduction, 1);
  EXPECT_EQ(result.index, 96) << "(2.0 + 3.0 + 6 x 12.0) / 8 = 9.625";
  EXPECT_EQ(result.scores[20].reducedDifferential, 20);
  EXPECT_EQ(result.scores[2].reducedDifferential, 120);
  EXPECT_EQ(result.scores[1].reducedDifferential, 130) << "no longer among the most recent 20 at the second";
  EXPECT_EQ(result.scores[0].reducedDifferential, 150);
}

TEST(WorldHandicapTest, AdjustedGrossCapsEachHole) {
  const std::vector<int> threeNines = {9, 9, 9, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
  struct Case {
    const char* what;
    int establishingOver;  // three rounds this far over par: an index 2.0 below it
    std::vector<int> strokes;
    CourseRating course;
    std::optional<int> courseHandicap;
    int adjusted;
  } cases[] = {
      {"no index: par + 5", 0, {10, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, kPar72, std::nullopt, 77},
      {"10: par + 2 and one more on the ten holes it raises", 12, threeNines, kPar72, 10, 81},
      {"20: par + 3, and two of the three 9s par + 4", 22, threeNines, kPar72, 20, 83},
      {"rating 72.5 over par 72: 10.5 rounds up", 12, threeNines, CourseRating{72.5f, 113}, 11, 81},
      {"55 above 54: no hole above par + 5", 42, std::vector<int>(18, 12), CourseRating{72.0f, 155}, 55, 162},
      {"nine holes: 10 / 2 = 5", 12, std::vector<int>(9, 9), kPar72, 5, 59},
  };
  for (const auto& c : cases) {
    History h;
    if (c.establishingOver > 0) h.Times(3, Over(c.establishingOver));
    auto result = h.Play(c.strokes, c.course).Compute();
    const auto& s = result.scores.back();
    EXPECT_EQ(s.courseHandicap, c.courseHandicap) << c.what;
    EXPECT_EQ(s.adjustedGross, c.adjusted) << c.what;
  }
}

TEST(WorldHandicapTest, NinesPairInDateOrderAmongTheNinesAlone) {
  // Rating 72.1: a nine of 40 is 40 - 36.05 = 3.95; a pair of them is 7.9 (not 4.0 + 4.0).
  const CourseRating nines{72.1f, 113};
  auto result =
      History().Play(Over(4, 9), nines).Play(Over(10)).Play(Over(4, 9), nines).Play(Over(5, 9), nines).Compute();
  const auto& s = result.scores;
  EXPECT_FALSE(s[0].differential);
  EXPECT_EQ(s[0].notes, rules::kNoteNineWaiting);
  EXPECT_EQ(s[1].differential, 100) << "the 18 between them does not part them";
  EXPECT_EQ(s[2].differential, 79);
  EXPECT_EQ(s[2].partner, 0u);
  EXPECT_EQ(s[0].partner, 2u);
  EXPECT_EQ(s[2].notes, rules::kNoteNinePaired);
  EXPECT_FALSE(s[3].differential) << "waiting for its partner";
  EXPECT_EQ(rules::NoteText(s[3].notes), "9 holes, waiting for the next 9");

  // The index in effect for a pair is the one before its second nine: 14.3 there (after an
  // 18 of 9.0), so a pair of 2.0 + 3.0 = 5.0 lies 9.3 below it, not the 10.0 below 15.0
  // before its first nine.
  auto pair = History().Times(20, Over(15)).Play(Over(2, 9)).Play(Over(9)).Play(Over(3, 9)).Compute();
  EXPECT_EQ(pair.scores[21].indexAfter, 143);
  EXPECT_EQ(pair.scores[22].differential, 50);
  EXPECT_EQ(pair.scores[22].exceptionalReduction, 1);
}

TEST(WorldHandicapTest, CourseNotFoundAndUnreadDatesAndTheCenturyOfTwoDigitYears) {
  auto dated = [](const char* text) { return rules::ReadGameDate(text); };
  std::vector<Round> rounds(7);
  const char* dates[] = {"soon", "03/01/24", "", "02/01/24", "junk", "01/01/68", "01/01/69"};
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    rounds[i].file = i < 4 ? 0 : 1;
    rounds[i].recordNumber = static_cast<int>(i < 4 ? i + 1 : i - 3);
    rounds[i].date = dated(dates[i]);
    rounds[i].course = i == 3 ? std::nullopt : std::optional(kPar72);
    rounds[i].holes = 18;
    rounds[i].parPlayed = 72;
    rounds[i].SetHoles(Holes(Over(10)));
  }
  auto result = rules::ComputeHandicapHistory(rounds);
  std::vector<std::size_t> order;
  for (const auto& s : result.scores) order.push_back(s.round);
  // The first record, undated, is the earliest; "junk" takes 02/01/24 of the record before
  // it (in the file before) and comes after it; 68 is 2068, 69 is 1969.
  EXPECT_EQ(order, (std::vector<std::size_t>{0, 6, 3, 4, 1, 2, 5}));
  const auto& missing = result.scores[2];
  EXPECT_EQ(missing.notes, rules::kNoteCourseNotFound);
  EXPECT_EQ(rules::NoteText(missing.notes), "course not found");
  EXPECT_FALSE(missing.adjustedGross);
  EXPECT_FALSE(missing.differential);
  EXPECT_EQ(result.scores[3].indexAfter, 80) << "three differentials of 10.0 less 2.0";
  EXPECT_EQ(result.scores[0].notes, rules::kNoteDateNotRead);
  EXPECT_EQ(result.scores[0].day, rules::kEarliestDay);
}

TEST(WorldHandicapTest, TheCompactFiguresAreTheHistorysInFileOrder) {
  History h;
  for (int i = 0; i < 40; ++i, h.nextDay += 6) h.Play(Over(i < 20 ? 10 : 20 + i % 3));
  h.Play(Over(4, 9)).Play(Over(1)).Play(Over(5, 9)).Play(Over(3, 9)).Play(Over(2), std::nullopt);
  std::swap(h.rounds[3], h.rounds[30]);  // out of date order in the file
  auto full = h.Compute();
  auto compact = rules::ComputeCompactHistory(h.rounds).scores;
  ASSERT_EQ(compact.size(), full.scores.size());
  for (const auto& s : full.scores) {
    const auto& c = compact[s.round];
    EXPECT_EQ(c.adjustedGross, s.adjustedGross.value_or(rules::kNoAdjustedGross)) << s.round;
    EXPECT_EQ(c.differential, s.differential.value_or(rules::kNoTenths)) << s.round;
    EXPECT_EQ(c.indexAfter, s.indexAfter.value_or(rules::kNoTenths)) << s.round;
    EXPECT_EQ(c.counting, s.counting) << s.round;
  }
}

TEST(WorldHandicapTest, TenthsInWords) {
  EXPECT_EQ(rules::TenthsText(123), "12.3");
  EXPECT_EQ(rules::TenthsText(-15), "-1.5");
  EXPECT_EQ(rules::TenthsText(-5), "-0.5");
  EXPECT_EQ(rules::TenthsText(0), "0.0");
}

}  // namespace
