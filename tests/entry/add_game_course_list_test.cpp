/*
 * Checks the numbered course list from which a game entry starts: its two columns, the screen
 * height chosen for its length, and how the typed answer is read. Each test writes its courses,
 * queues the answer and only then runs the entry. A run that quits at the list leaves it on the
 * screen to be examined, while a picked course is recognised by the header that follows.
 */
#include <gtest/gtest.h>

#include "add_game_fixture.h"
#include "platform/screen.h"
#include "store/bytes.h"

using testing_support::Repeat;

namespace {

using entry_testing::AddGameTest;
using platform::MakeAttr;

class CourseList : public AddGameTest {};

TEST_F(CourseList, TwelveCoursesInTwoColumnsOfSix) {
  writeCourses(12);
  chooseCourse("Q");
  runAddGame();
  EXPECT_EQ(con.screen().rows(), 25);
  EXPECT_EQ(text(1, 1, 25), "  [1]  COURSE 1          ");
  EXPECT_EQ(text(6, 1, 14), "  [6]  COURSE ");
  EXPECT_EQ(picture(1, 40, 22), "║  [7]  COURSE 7      ");
  EXPECT_EQ(picture(6, 40, 23), "║ [12]  COURSE 12      ");
  EXPECT_EQ(picture(7, 1, 80), Repeat("═", 39) + "╩" + Repeat("═", 40));
  EXPECT_EQ(text(8, 1, 62), "Select a Course Number [1 - 12] or <Q> then <Enter> to quit: Q");
  EXPECT_EQ(attr(1, 3), MakeAttr(3, 0));   // bracket
  EXPECT_EQ(attr(1, 4), MakeAttr(2, 0));   // number
  EXPECT_EQ(attr(6, 43), MakeAttr(2, 0));  // "12"
  EXPECT_EQ(attr(1, 8), MakeAttr(3, 0));   // name
  EXPECT_EQ(attr(8, 1), MakeAttr(7, 0));
  // The brackets of "[1 - 12]" stand at columns 24 and 31, so 25 is the first digit and 32 the
  // blank after the range.
  EXPECT_EQ(attr(8, 25), MakeAttr(2, 0));
  EXPECT_EQ(attr(8, 32), MakeAttr(7, 0));
}

TEST_F(CourseList, OddCountFillsTheLeftColumnFirst) {
  // Seven courses split into four on the left and three on the right; the separator is then in row
  // 5 and the prompt in row 6.
  writeCourses(7);
  chooseCourse("");
  runAddGame();
  EXPECT_EQ(text(4, 1, 15), "  [4]  COURSE 4");
  EXPECT_EQ(text(3, 41, 15), "  [7]  COURSE 7");
  EXPECT_EQ(picture(4, 40, 5), "║    ");  // the bar stands beside every left entry
  EXPECT_EQ(picture(5, 40, 1), "╩");
  EXPECT_EQ(text(6, 1, 31), "Select a Course Number [1 - 7] ");
}

struct ListSize {
  // listRows is half the count rounded up, the height of the left column: 23 for 45 courses.
  int courses, screenRows, listRows;
};

class CourseListSize : public AddGameTest, public ::testing::WithParamInterface<ListSize> {};

TEST_P(CourseListSize, ScreenRowsFollowTheCount) {
  const ListSize c = GetParam();
  writeCourses(c.courses);
  chooseCourse("0");
  runAddGame();
  EXPECT_EQ(con.screen().rows(), c.screenRows);
  // The last course ends the right column; the separator and the prompt follow the list.
  std::string last = std::to_string(c.courses);
  // The right column starts after listRows courses, so the last one is in row courses - listRows:
  // 45 - 23 = 22.
  EXPECT_EQ(text(c.courses - c.listRows, 41, 4), " [" + last);
  EXPECT_EQ(picture(c.listRows + 1, 40, 1), "╩");
  EXPECT_EQ(text(c.listRows + 2, 1, 32), "Select a Course Number [1 - " + last + "] ");
}

// 44 courses take 22 rows plus separator and prompt, 24 in all, and stay on 25 rows; one more
// course switches to 43.
INSTANTIATE_TEST_SUITE_P(Counts, CourseListSize,
                         ::testing::Values(ListSize{44, 25, 22}, ListSize{45, 43, 23}, ListSize{90, 50, 45}));

TEST_F(CourseList, AnswerPicksTheCourseRoundedOrQuits) {
  struct Case {
    const char* answer;
    const char* course;
  };
  // Halves go to the even number, so 3.5 picks 4 but 2.5 picks 2, and a small l counts as the
  // digit 1.
  for (Case c : {Case{"3.5", "COURSE 4"}, {"2.5", "COURSE 2"}, {"l2", "COURSE 12"}, {"99999", "COURSE 5"}}) {
    writeCourses(12);
    chooseCourse(c.answer);
    if (std::string(c.answer) == "99999") chooseCourse("5");  // too large: asked again
    con.line("q");                                            // quit at the date of the header that follows
    runAddGame();
    EXPECT_EQ(store::TrimRight(text(2, 2, 26)), std::string("Course: ") + c.course) << c.answer;
    EXPECT_EQ(con.keysLeft(), 0u);
  }
}

TEST_F(CourseList, ZeroOrANumberAboveTheCountQuitsWithoutWriting) {
  // 0.4 rounds to 0, and 13 is one above the count.
  for (const char* answer : {"0.4", "13", "Q"}) {
    writeCourses(12);
    chooseCourse(answer);
    runAddGame();
    EXPECT_EQ(con.screen().rowText(2).substr(0, 1), " ") << answer;  // the header never came
    EXPECT_FALSE(fileExists("CARD_LAN.DAT")) << answer;
  }
}

}  // namespace
