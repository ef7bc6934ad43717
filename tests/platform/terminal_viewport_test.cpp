#include "platform/terminal_viewport.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct FollowCase {
  int top;
  int cursorRow;
  int screenRows;
  int windowRows;
  int expected;
};

TEST(TerminalViewport, FollowsTheCursorMovingAsLittleAsPossible) {
  const FollowCase cases[] = {
      {1, 1, 43, 25, 1},    // cursor in view: stays
      {1, 25, 43, 25, 1},   // last row of the window
      {1, 26, 43, 25, 2},   // one below: one row on
      {1, 43, 43, 25, 19},  // the last screen row at the window's foot
      {19, 10, 43, 25, 10}, // above the window: it becomes the top row
      {19, 30, 43, 25, 19},
      {5, 12, 25, 25, 1},   // screen fits the window: always the top
      {3, 43, 43, 50, 1},   // window taller than the screen
      {30, 43, 43, 25, 19}, // a top past the end is pulled back
  };
  for (const FollowCase& c : cases) {
    EXPECT_EQ(ViewportFollowingCursor(c.top, c.cursorRow, c.screenRows, c.windowRows), c.expected)
        << c.top << " " << c.cursorRow << " " << c.screenRows << " " << c.windowRows;
  }
}

TEST(TerminalViewport, ScrollingStopsAtBothEnds) {
  EXPECT_EQ(ViewportScrolledBy(1, 24, 43, 25), 19);
  EXPECT_EQ(ViewportScrolledBy(19, -24, 43, 25), 1);
  EXPECT_EQ(ViewportScrolledBy(10, 3, 43, 25), 13);
  EXPECT_EQ(ViewportScrolledBy(10, -3, 43, 30), 7);
  EXPECT_EQ(ViewportScrolledBy(1, 3, 25, 25), 1);
  EXPECT_EQ(ViewportPageRows(25), 24);
  EXPECT_EQ(ViewportPageRows(1), 1);
}

TEST(TerminalViewport, HintSaysWhereRowsLieBeyondTheWindow) {
  EXPECT_EQ(ViewportHintOf(1, 25, 25), (ViewportHint{false, false}));
  EXPECT_EQ(ViewportHintOf(1, 43, 25), (ViewportHint{false, true}));
  EXPECT_EQ(ViewportHintOf(10, 43, 25), (ViewportHint{true, true}));
  EXPECT_EQ(ViewportHintOf(19, 43, 25), (ViewportHint{true, false}));
  EXPECT_EQ(ViewportHintOf(1, 120, 40), (ViewportHint{false, true}));  // any height
  EXPECT_EQ(ViewportHintOf(81, 120, 40), (ViewportHint{true, false}));
  EXPECT_EQ(ViewportTitle(1, 43, 25), "Rows 1-25 of 43, PgDn for more");
  EXPECT_EQ(ViewportTitle(10, 43, 25), "Rows 10-34 of 43, PgUp/PgDn for more");
  EXPECT_EQ(ViewportTitle(19, 43, 25), "Rows 19-43 of 43, PgUp for more");
  EXPECT_EQ(ViewportTitle(1, 25, 30), "");
}

}  // namespace
}  // namespace platform
