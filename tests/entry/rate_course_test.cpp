/*
 * Tests the optional course rating, which comes between the statistics and the save question.
 * SetUp queues a whole game up to the statistics, so a test adds the rating keys and the save key
 * and then runs it. Enter or Y opens a screen with five items, from which the overall rating is
 * worked out; Esc or n skips it and leaves all six ratings at 3.
 */
#include <gtest/gtest.h>

#include "add_game_fixture.h"
#include "entry/rate_course.h"
#include "platform/headless_console.h"
#include "platform/keys.h"
#include "platform/screen.h"

using testing_support::Repeat;

namespace {

using entry_testing::AddGameTest;
using platform::MakeAttr;
using platform::key::Enter;
using platform::key::Esc;
using platform::key::Space;

TEST(RatingFromAnswer, RoundedThenLimited) {
  struct Case {
    const char* digits;
    int rating;
  };
  // Halves go to the even neighbour, so 1.5 and 2.5 both give 2 and 10.5 gives 10. The limits come
  // after the rounding: 0.4 becomes 0, which counts as no answer and gives 3, and whatever is
  // above 10 gives 10.
  for (Case c : {Case{"15", 10},
                 {"", 3},
                 {"0", 3},
                 {"0.4", 3},
                 {"10.5", 10},
                 {"1.5", 2},
                 {"2.5", 2},
                 {"1", 1},
                 {"10", 10},
                 {"99999999", 10}}) {
    EXPECT_EQ(entry::RatingFromAnswer(c.digits), c.rating) << c.digits;
  }
}

class CourseRating : public AddGameTest {
 protected:
  void SetUp() override {
    AddGameTest::SetUp();
    writeCourses(1);
    chooseCourse("1");
    header();
    scores({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4});
    statistics("9", "30", "7", "1");
  }
  // Decodes the file as a single record, so it suits tests that save one game.
  store::GameRecord saved() const { return store::GameRecord::Decode(fileBytes("CARD_LAN.DAT")); }
};

TEST_F(CourseRating, QuestionRepeatsUntilAnsweredAndEnterShowsTheRatingScreen) {
  // x and the arrow key are ignored, and Enter takes the capital Y of the question as its answer.
  con.keys({'x', platform::key::Up, Enter});
  // The order is greens, fairways, layout, facilities, personnel, across each row before the next.
  con.line("15").line("").line("10.5").line("1.5").line("0.4");
  con.keys({Space});
  runAddGame();
  EXPECT_EQ(attr(1, 1), MakeAttr(7, 0));
  EXPECT_EQ(text(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(picture(2, 15, 51), "╒" + Repeat("═", 49) + "╕");
  EXPECT_EQ(attr(2, 15), MakeAttr(1, 7));
  EXPECT_EQ(text(3, 21, 40), "Enter a value from 1 to 10 for each item");
  EXPECT_EQ(text(4, 32, 17), "Default value = 3");
  EXPECT_EQ(picture(7, 1, 2), "╒═");
  EXPECT_EQ(picture(11, 79, 2), "═╛");
  // The screen keeps what was typed, 15, while the record below gets the limited value, 10.
  EXPECT_EQ(text(8, 3, 10), "Greens: 15");
  EXPECT_EQ(text(8, 40, 10), "FairWays: ");
  EXPECT_EQ(text(9, 3, 19), "Course Layout: 10.5");
  EXPECT_EQ(text(9, 40, 15), "Facilities: 1.5");
  EXPECT_EQ(text(10, 3, 14), "Personnel: 0.4");
  // The sum is 28, and 5.6 is cut to 5, not rounded to 6.
  EXPECT_EQ(text(10, 40, 18), "Overall Rating: 5 ");  // (10 + 3 + 10 + 2 + 3) \ 5
  // After a rating the save question stands on row 15 of this screen, not on row 24 as it does
  // when the rating is declined.
  EXPECT_EQ(text(15, 16, 50), " Press <SpaceBar> to Save or <Esc> to Quit/NoSave ");
  EXPECT_EQ(attr(15, 16), MakeAttr(15, 4));
  auto g = saved();
  EXPECT_EQ(g.RateGreens, 10);
  EXPECT_EQ(g.RateFairways, 3);
  EXPECT_EQ(g.RateLayout, 10);
  EXPECT_EQ(g.RateFacilities, 2);
  EXPECT_EQ(g.RatePersonnel, 3);
  EXPECT_EQ(g.RateOverall, 5);
}

// A long answer in the left column stops before the right column's prompt, one in the
// right column before the frame.
TEST_F(CourseRating, LongAnswersStayInTheirColumn) {
  con.keys({'Y'});
  // The greens answer has 29 columns, 11 to 39, so its 8 is cut off and the zeros count as the
  // default 3. The fairways answer has 30, 50 to 79, and its sevens are limited to 10.
  con.line(std::string(100, '0') + "8").line(std::string(100, '7')).line("9").line("6").line("5");
  con.keys({Esc});
  runAddGame();
  EXPECT_EQ(text(8, 3, 37), "Greens: " + std::string(29, '0'));
  EXPECT_EQ(text(8, 40, 41), "FairWays: " + std::string(30, '7') + "\xB3");
  EXPECT_EQ(text(9, 3, 16), "Course Layout: 9");
  EXPECT_EQ(text(10, 40, 18), "Overall Rating: 6 ");  // (3 + 10 + 9 + 6 + 5) \ 5
}

TEST_F(CourseRating, OverallDropsTheFraction) {
  con.keys({'Y'});
  con.line("10").line("9").line("8").line("7").line("7");
  con.keys({Esc});
  runAddGame();
  EXPECT_EQ(text(10, 40, 18), "Overall Rating: 8 ");  // 41 \ 5
  EXPECT_FALSE(fileExists("CARD_LAN.DAT"));           // Esc at the save question
}

TEST_F(CourseRating, QuestionIsShownOnRow24InBlackOnGreen) {
  EXPECT_THROW(runAddGame(), platform::ScriptExhausted);
  EXPECT_EQ(text(24, 21, 39), " Do you want to rate the Course  [Y/n] ");
  EXPECT_EQ(attr(24, 21), MakeAttr(0, 2));
  // The drawing colour is already grey on black while the question waits, although the question
  // itself is not.
  EXPECT_EQ(con.screen().attribute(), MakeAttr(7, 0));
}

TEST_F(CourseRating, EscOrNSkipTheRatingWithAllSixAtThree) {
  // Esc answers the rating and Space saves. This run uses up the keys from SetUp, so the second
  // game has to queue its own from the course on.
  con.keys({Esc, Space});
  runAddGame();
  chooseCourse("1");
  header();
  scores({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4});
  statistics("9", "30", "7", "1");
  con.keys({'n', Space});
  // Set before the second run, so that its record goes to bytes 256 to 511 and the first game
  // stays in the file.
  shell.NextGameNumber = 2;
  runAddGame();
  auto bytes = fileBytes("CARD_LAN.DAT");
  // Stops the test if a record is absent, before the loop takes its slices of 256 bytes.
  ASSERT_EQ(bytes.size(), 512u);
  for (std::size_t n = 0; n < 2; ++n) {
    auto g = store::GameRecord::Decode(std::span(bytes).subspan(256 * n, 256));
    for (std::int16_t r :
         {g.RateGreens, g.RateFairways, g.RateLayout, g.RateFacilities, g.RatePersonnel, g.RateOverall})
      EXPECT_EQ(r, 3) << n;
  }
}

}  // namespace
