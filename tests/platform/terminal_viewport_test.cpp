#include "platform/terminal/viewport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/keys.h"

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
      {1, 1, 43, 25, 1},                         // cursor in view: stays
      {1, 25, 43, 25, 1},                        // last row of the window
      {1, 26, 43, 25, 2},                        // one below: one row on
      {1, 43, 43, 25, 19},                       // the last screen row at the window's foot
      {19, 10, 43, 25, 10},                      // above the window: it becomes the top row
      {19, 30, 43, 25, 19}, {5, 12, 25, 25, 1},  // screen fits the window: always the top
      {3, 43, 43, 50, 1},                        // window taller than the screen
      {30, 43, 43, 25, 19},                      // a top past the end is pulled back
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
  struct Case {
    Viewport view;
    ViewportHint hint;
    const char* title;
  };
  const Case cases[] = {
      {{1, 25, 25}, {false, false}, ""},
      {{1, 25, 30}, {false, false}, ""},
      {{1, 43, 25}, {false, true}, "Rows 1-25 of 43, PgDn for more"},
      {{10, 43, 25}, {true, true}, "Rows 10-34 of 43, PgUp/PgDn for more"},
      {{19, 43, 25}, {true, false}, "Rows 19-43 of 43, PgUp for more"},
      {{1, 120, 40}, {false, true}, "Rows 1-40 of 120, PgDn for more"},  // any height
      {{81, 120, 40}, {true, false}, "Rows 81-120 of 120, PgUp for more"},
      // Blank rows left out hide nothing.
      {{1, 25, 24, 0, 1}, {false, false}, ""},
      {{2, 25, 24, 1, 0}, {false, false}, ""},
      {{1, 25, 24, 1, 0}, {false, true}, "Rows 1-24 of 25, PgDn for more"},
      {{2, 25, 24, 0, 1}, {true, false}, "Rows 2-25 of 25, PgUp for more"},
      {{1, 43, 25, 0, 17}, {false, true}, "Rows 1-25 of 43, PgDn for more"},
      {{1, 43, 25, 0, 18}, {false, false}, ""},
      {{5, 43, 25, 4, 14}, {false, false}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.view.top) + " of " + std::to_string(c.view.screenRows) + " in " +
                 std::to_string(c.view.windowRows) + ", blank " + std::to_string(c.view.blankAbove) + "/" +
                 std::to_string(c.view.blankBelow));
    EXPECT_EQ(ViewportHintOf(c.view), c.hint);
    EXPECT_EQ(ViewportTitle(c.view), c.title);
    EXPECT_EQ(c.view.active(), c.hint.above || c.hint.below);
  }
}

// After output: a window one row short leaves out the blank last row, else the blank
// first one, else follows the cursor; a hidden cursor does not hold the window.
TEST(TerminalViewport, OutputPutsTheWindowOverBlankRowsWhereTheShownCursorAllows) {
  struct Case {
    Viewport view;
    int cursorRow;
    bool cursorShown;
    int top;
  };
  const Case cases[] = {
      {{1, 25, 24, 0, 1}, 24, true, 1},   // the blank row 25 left out
      {{1, 25, 24, 1, 1}, 24, true, 1},   // both blank: the last goes
      {{1, 25, 24, 1, 0}, 12, true, 2},   // only the first row is blank
      {{1, 25, 24, 0, 1}, 25, true, 2},   // a prompt on the blank last row: it is shown
      {{1, 25, 24, 0, 1}, 25, false, 1},  // a hidden cursor there does not count
      {{1, 25, 24, 0, 0}, 25, false, 2},  // nothing blank: the cursor is followed
      {{2, 25, 24, 0, 0}, 1, true, 1},   {{2, 25, 24, 0, 0}, 12, true, 2},  // in view: the window stays
      {{1, 43, 25, 0, 20}, 10, true, 1}, {{1, 43, 25, 0, 10}, 40, true, 16}, {{1, 25, 25, 0, 0}, 25, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.view.top) + " of " + std::to_string(c.view.screenRows) + " in " +
                 std::to_string(c.view.windowRows) + ", blank " + std::to_string(c.view.blankAbove) + "/" +
                 std::to_string(c.view.blankBelow) + ", cursor on " + std::to_string(c.cursorRow));
    EXPECT_EQ(ViewportTopForOutput(c.view, c.cursorRow, c.cursorShown), c.top);
  }
}

TEST(TerminalViewport, PgUpPgDnAndTheWheelMoveTheViewportOrGoToTheProgram) {
  struct Case {
    Viewport view;
    TerminalInput input;
    std::optional<int> top;  // nullopt: the program gets the input
  };
  const TerminalInput wheelUp{TerminalInput::WheelUp};
  const TerminalInput wheelDown{TerminalInput::WheelDown};
  const TerminalInput pgUp{TerminalInput::Key, key::PgUp};
  const TerminalInput pgDn{TerminalInput::Key, key::PgDn};
  const Case cases[] = {
      {{1, 43, 25}, wheelDown, 4},  // three rows a turn
      {{10, 43, 25}, wheelUp, 7},
      {{2, 43, 25}, wheelUp, 1},      // stops at the first row
      {{18, 43, 25}, wheelDown, 19},  // and at the last
      {{1, 50, 25}, pgDn, 25},        // a window less one row
      {{25, 50, 25}, pgUp, 1},
      {{1, 50, 43}, pgDn, 8},
      {{1, 25, 25}, wheelDown, 1},  // the wheel is never the program's
      {{1, 25, 25}, pgDn, std::nullopt},
      {{1, 25, 25}, pgUp, std::nullopt},
      {{1, 25, 24}, pgDn, 2},                   // a window one row short
      {{1, 25, 24, 0, 1}, pgDn, std::nullopt},  // what it leaves out is blank
      {{1, 43, 25}, {TerminalInput::Key, 'a'}, std::nullopt},
      {{1, 43, 25}, {TerminalInput::Key, key::CtrlPgDn}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Viewport> scrolled = ScrollForInput(c.view, c.input);
    SCOPED_TRACE(std::to_string(c.view.top) + " of " + std::to_string(c.view.screenRows) + " in " +
                 std::to_string(c.view.windowRows) + ", input " + std::to_string(c.input.kind) + " key " +
                 std::to_string(c.input.key));
    ASSERT_EQ(scrolled.has_value(), c.top.has_value());
    if (!scrolled) continue;
    EXPECT_EQ(scrolled->top, *c.top);
    EXPECT_EQ(scrolled->screenRows, c.view.screenRows);
    EXPECT_EQ(scrolled->windowRows, c.view.windowRows);
  }
}

}  // namespace
}  // namespace platform
