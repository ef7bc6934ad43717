/*
 * Covers the four questions after the scores, first as plain rules and then on the screen. Each
 * rule takes the typed number and a limit, and returns the value to keep with the text to draw
 * over the answer; an empty text leaves the echo as it is. For the screen tests SetUp queues a
 * game of 18 holes up to its last score. They add their answers and stop at the rating question,
 * where the script runs out.
 */
#include <gtest/gtest.h>

#include "add_game_fixture.h"
#include "entry/add_game_statistics.h"
#include "platform/headless_console.h"

using testing_support::Repeat;

namespace {

using entry::CheckedStatistic;
using entry_testing::AddGameTest;
using platform::ScriptExhausted;

// Greens, fairways and sand saves above the limit fall to it. Putts have a lower bound instead:
// under 12 on 18 holes they become 40, under 6 on nine holes 20. A limit of 0 fairways is possible
// and turns any hit into 0. Blanks in the shown text wipe what a longer answer left behind.
TEST(StatisticRules, ReplacementsAndWhatIsShown) {
  enum Which { Greens, Putts, Fairways, Sand };
  struct Case {
    Which which;
    int typed;
    int limit;
    CheckedStatistic expected;
  };
  // `limit` is the holes played, or the fairway holes for fairways hit.
  const Case cases[] = {
      {Greens, 20, 18, {18, "18"}},
      {Greens, 18, 18, {18, ""}},
      {Greens, 0, 18, {0, " 0 "}},
      {Greens, 12, 9, {9, "9"}},
      {Greens, 9, 9, {9, ""}},
      {Greens, 0, 9, {0, " 0 "}},
      {Putts, 0, 18, {40, "40"}},
      {Putts, 11, 18, {40, "40"}},
      {Putts, 12, 18, {12, ""}},
      {Putts, 5, 9, {20, "20"}},
      {Putts, 6, 9, {6, ""}},
      {Putts, 11, 9, {11, ""}},
      {Fairways, 16, 14, {14, " 14   "}},
      {Fairways, 14, 14, {14, ""}},
      {Fairways, 0, 14, {0, " 0 "}},
      {Fairways, 3, 5, {3, ""}},
      {Fairways, 1, 0, {0, " 0   "}},
      {Sand, 25, 18, {18, "18 "}},
      {Sand, 18, 18, {18, ""}},
      {Sand, 12, 9, {9, "9  "}},
      {Sand, 9, 9, {9, ""}},
      {Sand, 0, 18, {0, ""}},
  };
  for (const Case& c : cases) {
    auto typed = static_cast<std::int16_t>(c.typed);
    auto holes = static_cast<float>(c.limit);
    // Fairways come last because their rule alone takes a whole number of fairway holes; the other
    // three take the holes played.
    CheckedStatistic got = c.which == Greens  ? entry::CheckGreensInReg(typed, holes)
                           : c.which == Putts ? entry::CheckTotalPutts(typed, holes)
                           : c.which == Sand  ? entry::CheckSandSaves(typed, holes)
                                              : entry::CheckFairwaysHit(typed, c.limit);
    // The failure text gives the rule as a number: 0 greens, 1 putts, 2 fairways, 3 sand saves.
    EXPECT_EQ(got.value, c.expected.value) << c.which << " typed " << c.typed << " of " << c.limit;
    EXPECT_EQ(got.shown, c.expected.shown) << c.which << " typed " << c.typed << " of " << c.limit;
  }
}

class GameStatistics : public AddGameTest {
 protected:
  void SetUp() override {
    AddGameTest::SetUp();
    writeCourses(1);
    chooseCourse("1");
    header();
    scores({5, 4, 3, 5, 4, 4, 6, 3, 5, 4, 4, 5, 3, 4, 5, 4, 3, 5});
  }
};

TEST_F(GameStatistics, ReplacementsAreShownInPlaceOfTheAnswers) {
  // Every answer breaks its rule, so each of the four fields must show a replacement.
  statistics("20", "11", "16", "250");
  EXPECT_THROW(runAddGame(), ScriptExhausted);  // the rating question waits
  EXPECT_EQ(picture(19, 2, 78), Repeat("═", 78));
  EXPECT_EQ(text(20, 10, 61), " Complete these questions pressing <Enter> after each answer ");
  // The replacement starts right after the colon, one column before the typed answer, so no blank
  // is left between them. An accepted answer keeps that blank.
  EXPECT_EQ(text(21, 2, 32), "Greens in Regulation:18" + std::string(9, ' '));
  EXPECT_EQ(text(21, 45, 35), "Total Putts: 40" + std::string(20, ' '));
  // This number is not asked for: it is the 18 holes less the four par 3s, and it limits the next
  // answer to 14.
  EXPECT_EQ(text(22, 2, 19), "Total FairWays: 14 ");
  EXPECT_EQ(text(22, 45, 35), "Fairways Hit:  14 " + std::string(17, ' '));
  EXPECT_EQ(text(23, 2, 20), "Sand Saves: 18      ");
  EXPECT_FALSE(con.screen().cursorVisible());
}

// Each answer's echo stays within the field its replacement is shown in.
TEST_F(GameStatistics, LongAnswersStayInTheirFields) {
  const std::string digits(3000, '1');
  // The nine digits taken are too large to store, so the question returns. The 30 that follows is
  // above 18 and is replaced in turn.
  con.line(digits).line("30");                  // greens: 111111111 is asked again
  con.line(std::string(3000, '3')).line("33");  // putts: 20 digits taken, asked again
  con.line("00000000000000000000000016");       // fairways: 0, as its 20 digits say
  con.line(std::string(3000, '2'));             // sand saves: asked again
  con.line("1");
  EXPECT_THROW(runAddGame(), ScriptExhausted);  // the rating question waits
  EXPECT_EQ(text(21, 2, 43), "Greens in Regulation:18" + std::string(20, ' '));
  // 36 columns from 45 reach column 80, so the frame is compared as well.
  EXPECT_EQ(text(21, 45, 36), "Total Putts: 33" + std::string(20, ' ') + "\xB3");
  EXPECT_EQ(text(22, 45, 35), "Fairways Hit:  0 " + std::string(18, ' '));
  EXPECT_EQ(text(23, 2, 40), "Sand Saves: 1" + std::string(27, ' '));
  EXPECT_EQ(text(2, 2, 16), "Course: COURSE 1");  // nothing scrolled
  // The frame's lower left corner is still in place, so nothing ran over the end of the last rows.
  EXPECT_EQ(text(25, 1, 1), "\xD4");
}

TEST_F(GameStatistics, EmptyAnswersShowZeroWhereZeroIsKept) {
  // Putts need a real answer here, since a blank would count as 0 and be shown as 40.
  statistics("", "12", "", "");
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  EXPECT_EQ(text(21, 2, 25), "Greens in Regulation: 0  ");
  EXPECT_EQ(text(21, 45, 16), "Total Putts: 12 ");
  EXPECT_EQ(text(22, 45, 18), "Fairways Hit:  0  ");
  // Sand saves are the exception: a blank answer keeps the value 0, but no 0 is drawn.
  EXPECT_EQ(text(23, 2, 14), "Sand Saves:   ");
}

TEST_F(GameStatistics, ANumberTooLargeToStoreIsAskedAgainInPlace) {
  // 40000 does not fit in 16 bits. It is refused before the rule for greens sees it; otherwise it
  // would have become 18 and the 7 would have answered the putts.
  con.line("40000").line("7");
  con.line("99999").line("30").line("9").line("1");
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  // The blanks after the 7 show that the five refused digits were wiped.
  EXPECT_EQ(text(21, 2, 30), "Greens in Regulation: 7       ");
  EXPECT_EQ(text(21, 45, 20), "Total Putts: 30     ");
}

}  // namespace
