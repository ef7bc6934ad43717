/*
 * Plays key scripts through the add-game header and reads the screen back by row, column and
 * colour. A script must be queued before runAddGame, which ends either with ScriptExhausted at the
 * first question left without keys, or normally when an answer quits. The screen stays readable
 * after both endings, so the expectations follow the run. The last test calls the handicap
 * calculation directly, without a screen.
 */
#include <gtest/gtest.h>

#include "add_game_fixture.h"
#include "entry/add_game_header.h"
#include "platform/headless_console.h"
#include "platform/screen.h"

namespace {

using entry_testing::AddGameTest;
using platform::MakeAttr;
using platform::ScriptExhausted;

class GameHeader : public AddGameTest {};

TEST_F(GameHeader, DateIsAskedWithABlockCursorAfterTheCourseLine) {
  writeCourses(45);  // the list took 43 rows; the header is back on 25
  player.Index = 12.4f;
  chooseCourse("45");
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  auto& s = con.screen();
  EXPECT_EQ(s.rows(), 25);
  // The three fields of row 2 meet without a gap: 33 columns from 2 end at 34, and 32 from 35 end
  // at 66. The padding is compared too, so remains of an earlier screen would show.
  EXPECT_EQ(text(2, 2, 33), "Course: COURSE 45" + std::string(16, ' '));
  EXPECT_EQ(text(2, 35, 32), "City: Springfield" + std::string(15, ' '));
  EXPECT_EQ(picture(2, 67, 14), "State: IL    │");
  EXPECT_EQ(picture(1, 1, 3), "╒══");
  EXPECT_EQ(picture(25, 78, 3), "══╛");
  EXPECT_EQ(attr(1, 1), MakeAttr(0, 7));
  EXPECT_EQ(attr(10, 40), MakeAttr(0, 7));
  EXPECT_EQ(attr(2, 2), MakeAttr(1, 7));
  EXPECT_EQ(text(3, 2, 21), "Game Date [MM/DD/YY] ");
  EXPECT_EQ(s.cursorRow(), 3);
  // The prompt is 21 characters long from column 2, so the answer begins at column 23.
  EXPECT_EQ(s.cursorCol(), 23);
  EXPECT_TRUE(s.cursorVisible());
  EXPECT_EQ(s.cursorStartLine(), 3);
  EXPECT_EQ(s.cursorEndLine(), 7);
}

TEST_F(GameHeader, EntriesIndexAndCourseIndex) {
  writeCourses(2);
  player.Index = 12.4f;  // 12.4 x 125 / 113 = 13.72
  chooseCourse("2");
  con.line("").line("06/05/95");  // a blank date is asked again
  // Partner, green fee, cart fee and holes, in that order; the blank last answer becomes 18. The
  // partner is echoed as typed here, and its capitals are changed only in the saved record.
  con.line("jOHN").line("25").line("12.5").line("");
  EXPECT_THROW(runAddGame(), ScriptExhausted);  // the score grid asks next
  EXPECT_EQ(text(3, 2, 29), "Game Date [MM/DD/YY] 06/05/95");
  EXPECT_EQ(text(3, 35, 13), "Partner: jOHN");
  EXPECT_EQ(text(4, 2, 12), "GreenFee $25");
  EXPECT_EQ(text(4, 19, 13), "CartFee $12.5");
  EXPECT_EQ(text(4, 35, 22), "Holes Played [9/18] 18");
  EXPECT_EQ(text(4, 67, 11), "Index: 12.4");
  EXPECT_EQ(text(5, 60, 17), "Course Index: 14 ");
  EXPECT_EQ(attr(5, 74), MakeAttr(1, 7));
}

// Every answer of the header stays before the next prompt on its row.
TEST_F(GameHeader, LongAnswersStopBeforeTheNextPrompt) {
  writeCourses(1);
  chooseCourse("1");
  const std::string paste(200, '9');
  con.line("06/05/1995 and more").line(std::string(100, 'p'));
  con.line("1234.50 dollars").line(paste).line(paste);
  EXPECT_THROW(runAddGame(), ScriptExhausted);  // the score grid asks next
  auto expectRow = [&](int row, int col, const std::string& shown) {
    EXPECT_EQ(text(row, col, static_cast<int>(shown.size())), shown) << row << ", " << col;
  };
  expectRow(3, 2, "Game Date [MM/DD/YY] 06/05/1995  Partner: ");
  // The name starts at column 44 and stops after 30 characters, which leaves six blanks before the
  // frame in column 80. text() gives the screen's own byte for the frame, where picture() gives
  // the drawn character.
  expectRow(3, 44, std::string(30, 'p') + "      \xB3");
  // Both fees take seven characters. The green fee's answer fills columns 12 to 18, just before
  // CartFee at 19, and the cart fee's fills 28 to 34, just before Holes at 35.
  expectRow(4, 2, "GreenFee $1234.50CartFee $9999999Holes");
  expectRow(4, 35, "Holes Played [9/18] 18          Index");
  EXPECT_EQ(text(5, 2, 10), "          ");  // nothing wrapped onto the next row
}

TEST_F(GameHeader, IndexZeroShowsZeroAndQuitAtTheDateLeaves) {
  writeCourses(1);
  chooseCourse("1");
  // At the choice of nine, x is ignored and a small q leaves, so this run returns without an
  // exception.
  con.line("06/05/95").line("").line("").line("").line("9").keys({'x', 'q'});
  runAddGame();
  EXPECT_EQ(text(4, 67, 11), "Index:  0.0");
  EXPECT_EQ(text(5, 60, 16), "Course Index: 0 ");

  chooseCourse("1");
  // Blanks around the q do not matter, and the line is used up to its last key. Neither of the two
  // games reaches the save question, so no file appears.
  con.line("  q ");
  runAddGame();
  EXPECT_EQ(con.keysLeft(), 0u);
  EXPECT_FALSE(fileExists("CARD_LAN.DAT"));
}

TEST_F(GameHeader, HolesPlayedIsNormalisedAndShownInPlace) {
  struct Case {
    const char* typed;
    const char* shown;
    bool nine;
  };
  writeCourses(1);
  for (Case c : {Case{"", "18  ", false},
                 {"5", "9   ", true},
                 {"5.5", "9   ", true},
                 {"12", "18  ", false},
                 {"0", "18  ", false},
                 {"9", "9   ", true},
                 {"18", "18  ", false}}) {
    chooseCourse("1");
    header("06/05/95", "", c.typed);
    // A nine-hole answer brings one more question, which Q ends normally. An 18-hole answer goes
    // straight to the score grid, where the script runs out.
    if (c.nine) {
      con.keys({'Q'});
      runAddGame();
    } else {
      EXPECT_THROW(runAddGame(), ScriptExhausted) << c.typed;
    }
    // Four columns are compared so that the replacement must also wipe a longer answer: 5.5
    // becomes 9 and three blanks.
    EXPECT_EQ(text(4, 55, 4), c.shown) << c.typed;
    bool asked = text(5, 2, 46) == "Did you play the Front 9 or Back 9  [F/B/Quit]";
    EXPECT_EQ(asked, c.nine) << c.typed;
  }
}

TEST_F(GameHeader, NineQuestionColoursAndCursor) {
  writeCourses(1);
  chooseCourse("1");
  header("06/05/95", "", "9");
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  EXPECT_EQ(attr(5, 2), MakeAttr(15, 0));
  EXPECT_EQ(attr(5, 47), MakeAttr(15, 0));
  EXPECT_EQ(con.screen().cursorRow(), 5);
  EXPECT_EQ(con.screen().cursorCol(), 49);
  // Only the question is white on black; the drawing colour is back to the screen's own before the
  // key is awaited.
  EXPECT_EQ(con.screen().attribute(), MakeAttr(0, 7));
}

TEST(CourseHandicap, IndexTimesSlopeOver113HalfUpward) {
  struct Case {
    float index, slope;
    int handicap;
  };
  // 9.9 x 125 / 113 = 10.95 gives 11, and 36.4 x 155 / 113 = 49.93 gives 50. The slope of 113
  // leaves the index unchanged, which exposes the halves: 6.5 gives 7 and 2.5 gives 3, where
  // rounding to even would give 2.
  for (Case c : {Case{12.4f, 125, 14},
                 {10.0f, 113, 10},
                 {9.9f, 125, 11},
                 {0.0f, 125, 0},
                 {15.0f, 113, 15},
                 {6.5f, 113, 7},
                 {2.5f, 113, 3},
                 {5.4f, 113, 5},
                 {36.4f, 155, 50}}) {
    EXPECT_EQ(entry::CourseHandicapFor(c.index, c.slope), c.handicap) << c.index << " on " << c.slope;
  }
}

}  // namespace
