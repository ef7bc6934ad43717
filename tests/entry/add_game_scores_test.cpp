/*
 * Checks where the score grids are drawn, where a stroke's echo lands and which answers are
 * refused. SetUp queues the course alone, so a test must queue the header, then F or B for nine
 * holes, then the strokes, and only then run the game. Every run here ends with ScriptExhausted at
 * the next open question, after which the screen is read back. The front nine takes rows 9 to 13
 * and the back nine rows 14 to 18, in the same columns.
 */
#include <gtest/gtest.h>

#include "add_game_fixture.h"
#include "platform/headless_console.h"
#include "platform/screen.h"

using testing_support::Repeat;

namespace {

using entry_testing::AddGameTest;
using platform::MakeAttr;
using platform::ScriptExhausted;

// The score boxes of one nine as the screen shows them, from column 2.
const std::string kBoxTop = "        ╒══╕   ╒══╕   ╒══╕   ╒══╕   ╒══╕   ╒══╕   ╒══╕   ╒══╕   ╒══╕   ╔════╗";
const std::string kBoxMiddle = "Scores  │  │---│  │---│  │---│  │---│  │---│  │---│  │---│  │---│  │===║    ║";
const std::string kBoxBottom = "        ╘══╛   ╘══╛   ╘══╛   ╘══╛   ╘══╛   ╘══╛   ╘══╛   ╘══╛   ╘══╛   ╚════╝";
const std::string kParLine = "Par      4      4      3      5      4      4      3      5      4       36 ";

// Column of a hole's first digit, for either grid. The boxes stand seven columns apart: hole 1 is
// at 11, hole 3 at 25 and hole 9 at 67. For holes 10 to 18, pass 1 to 9.
int ScoreColumn(int holeOfNine) { return 11 + 7 * (holeOfNine - 1); }

class ScoreGrid : public AddGameTest {
 protected:
  void SetUp() override {
    AddGameTest::SetUp();
    writeCourses(1);
    chooseCourse("1");
  }
  // Both rows are included. Columns 2 to 79 are compared, which leaves out the frame at 1 and 80.
  bool rowsBlank(int from, int to) const {
    for (int r = from; r <= to; ++r)
      if (text(r, 2, 78) != std::string(78, ' ')) return false;
    return true;
  }
};

TEST_F(ScoreGrid, EighteenHolesFillBothGridsAndTheirTotals) {
  header();
  scores({5, 4, 3, 5, 4, 4, 6, 3, 5, 4, 4, 5, 3, 4, 5, 4, 3, 5});
  EXPECT_THROW(runAddGame(), ScriptExhausted);  // the statistics ask next
  EXPECT_EQ(picture(6, 2, 78), Repeat("═", 78));
  EXPECT_EQ(text(7, 15, 51), " Type your score and press <Enter> after each hole ");
  EXPECT_EQ(attr(7, 15), MakeAttr(15, 1));
  EXPECT_EQ(text(9, 2, 77), "Hole     1      2      3      4      5      6      7      8      9     Totals");
  EXPECT_EQ(text(14, 2, 77), "Hole     10     11     12     13     14     15     16     17     18    Totals");
  EXPECT_EQ(attr(9, 2), MakeAttr(1, 7));
  // These are the par rows of the two grids. The box's three rows follow each, so the scores stand
  // two rows below, on 12 and 17.
  for (int top : {10, 15}) {
    EXPECT_EQ(text(top, 2, kParLine.size()), kParLine);
    EXPECT_EQ(attr(top, 11), MakeAttr(0, 7));
    EXPECT_EQ(picture(top + 1, 2, 78), kBoxTop + " ");
    EXPECT_EQ(picture(top + 3, 2, 78), kBoxBottom + " ");
    EXPECT_EQ(attr(top + 2, 10), MakeAttr(0, 7));
  }
  const char* front = "543544635";
  const char* back = "445345435";
  for (int h = 1; h <= 9; ++h) {
    // The second column of the cell must be blank after a one-digit score.
    EXPECT_EQ(text(12, ScoreColumn(h), 2), std::string(1, front[h - 1]) + " ") << h;
    EXPECT_EQ(text(17, ScoreColumn(h), 2), std::string(1, back[h - 1]) + " ") << h + 9;
  }
  EXPECT_EQ(attr(12, 11), MakeAttr(1, 7));
  EXPECT_EQ(picture(12, 73, 6), "║ 39 ║");
  EXPECT_EQ(picture(12, 66, 13), "│5 │===║ 39 ║");  // the last hole, the gap to the total, the total
  EXPECT_EQ(picture(17, 73, 6), "║ 37 ║");
  EXPECT_EQ(attr(17, 75), MakeAttr(1, 7));
}

TEST_F(ScoreGrid, FirstHoleShowsTheCursorInItsCell) {
  header();
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  auto& s = con.screen();
  EXPECT_EQ(s.cursorRow(), 12);
  EXPECT_EQ(s.cursorCol(), 11);
  EXPECT_TRUE(s.cursorVisible());
  EXPECT_EQ(s.cursorStartLine(), 5);
  EXPECT_EQ(s.cursorEndLine(), 7);
}

TEST_F(ScoreGrid, ZeroOrATooLargeScoreIsAskedAgainInItsCell) {
  header();
  // 0.4 rounds to 0 and is refused like a typed 0 or a blank; 70000 is more than a 16-bit score
  // can hold. Only the 6 is accepted.
  con.line("0").line("").line("0.4").line("70000").line("6");  // hole 1
  con.line("32760").line("4");  // hole 2: 32760 would leave no room for the seven holes after it
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  // The refused answers leave no trace: each cell and the gap after it are whole again, and hole 3
  // is still empty.
  EXPECT_EQ(picture(12, 10, 18), "│6 │---│4 │---│  │");
  EXPECT_EQ(picture(13, 2, 78), kBoxBottom + " ");
  EXPECT_EQ(con.screen().cursorRow(), 12);
  EXPECT_EQ(con.screen().cursorCol(), ScoreColumn(3));
}

TEST_F(ScoreGrid, ANineTotalCanReachTheLargestScoreTheRecordHolds) {
  header("06/05/95", "", "9");
  con.keys({'F'});
  // 32759 and eight ones make 32767, the largest signed 16-bit number. A first score of 32760
  // would leave too little for one stroke on each later hole.
  scores({32759, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  EXPECT_EQ(text(12, 73, 6), "\xBA****\xBA") << "a total too wide for its box fills it with stars";
}

TEST_F(ScoreGrid, AThreeDigitNineTotalStaysInsideItsBox) {
  header("06/05/95", "", "9");
  con.keys({'F'});
  scores({12, 12, 12, 12, 12, 12, 12, 12, 12});
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  // Nine twelves make 108, which takes three of the box's four columns.
  EXPECT_EQ(text(12, 73, 6), "\xBA 108\xBA");
}

// A score's echo may run over its box lines (4.5 and 100 still fit) but stops before the
// next hole's box and, after hole 9, before the totals box.
TEST_F(ScoreGrid, LongScoresStopBeforeTheNextBox) {
  header("06/05/95", "", "9");
  con.keys({'F'});
  // Hole 2 has the six columns from 18 to 23 before the next box, so six of the 5000 ones are
  // taken. As 111111 is too large, the hole is asked again and 100 is kept.
  con.line("4.5").line(std::string(5000, '1')).line("100");  // hole 2: 111111 is asked again
  scores({4, 4, 4, 4, 4, 4});
  // Hole 9 also has six columns, 67 to 72. It reads 999999, the 5 at the end of that long line is
  // dropped, and the next line gives the score.
  con.line(std::string(3000, '9') + "5").line("5");  // hole 9
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  // An accepted score leaves its echo over the box's right edge, whereas after a refused one the
  // edge and the gap are drawn anew, as hole 9 shows below.
  EXPECT_EQ(picture(12, 10, 15), "│4.5---│100---│");
  EXPECT_EQ(picture(12, 66, 8), "│5 │===║");
  EXPECT_EQ(picture(11, 2, 78), kBoxTop + " ");
  EXPECT_EQ(picture(13, 2, 78), kBoxBottom + " ");
  EXPECT_EQ(picture(1, 1, 1), "╒");  // nothing scrolled
  EXPECT_EQ(text(21, 2, 22), "Greens in Regulation: ");
}

TEST_F(ScoreGrid, BackNineGameDrawsOnlyTheBackGrid) {
  header("06/05/95", "", "9");
  con.keys({'B'});
  scores({4, 4, 5, 3, 4, 5, 4, 3, 5});
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  // The back nine keeps its own rows when played alone; it does not move up into the front grid's
  // place.
  EXPECT_TRUE(rowsBlank(9, 13));
  EXPECT_EQ(picture(16, 2, 78), kBoxTop + " ");
  EXPECT_EQ(text(17, ScoreColumn(9), 1), "5");
  EXPECT_EQ(text(17, 74, 4), " 37 ");
}

TEST_F(ScoreGrid, FrontNineGameLeavesTheBackGridOut) {
  header("06/05/95", "", "9");
  con.keys({'F'});
  scores({5, 4, 3, 5, 4, 4, 6, 3, 5});
  EXPECT_THROW(runAddGame(), ScriptExhausted);
  EXPECT_EQ(text(12, 74, 4), " 39 ");
  EXPECT_TRUE(rowsBlank(14, 18));
  // The statistics start on row 21 even when the back grid's rows stay empty.
  EXPECT_EQ(text(21, 2, 22), "Greens in Regulation: ");
}

}  // namespace
