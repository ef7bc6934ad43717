/*
 * Scripts keys into a headless console, calls shell::MainMenu directly and checks the choice it
 * returns and the screen it leaves. A key that chooses ends the call. A script that runs out first
 * ends it with ScriptExhausted, and the screen can still be read. Times are set and advanced by
 * the script, so the clock's text is exact.
 */
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "shell/clock_tick.h"
#include "shell/main_menu.h"
#include "shell/start_up.h"
#include "support/golden_screen.h"
#include "support/headless_fixture.h"


namespace {

namespace key = platform::key;
using enum shell::MenuChoice;
using platform::MakeAttr;

class MainMenuTest : public testing_support::DataFolderTest {
 protected:
  MainMenuTest() {
    // MainMenu is called here without the rest of the program, so the fixture connects the clock
    // itself. The consoles made inside KeysAndTheirChoices have no tick installed.
    con.installTick([this] { shell::ClockTick(con); });
  }
  store::ShellState menuState() const {
    store::ShellState s = state();
    s.SelectHint = shell::MakeSelectHint();
    return s;
  }
};

// Items drawn in the highlight colour, by number.
std::vector<int> HighlightedItems(const platform::Console& c) {
  // Item n lies on row n + 8, so item 1 is on row 9 and item 10 on row 18. Both ends of the bar,
  // columns 28 and 53, must be lit for the item to count.
  auto lit = [&](int row, int col) { return c.screen().cell(row, col).attr == MakeAttr(15, 4); };
  std::vector<int> items;
  for (int item = 1; item <= 10; ++item)
    if (lit(item + 8, 28) && lit(item + 8, 53)) items.push_back(item);
  return items;
}

// The title box, the counts, the date and clock, the items with the first one lit and the
// selection hint, in their colours on the shaded background, the cursor hidden.
TEST_F(MainMenuTest, DrawsTitleBoxesCountsDateClockAndItems) {
  con.keys({key::Enter});
  ASSERT_EQ(shell::MainMenu(con, menuState()), shell::MenuChoice::AddGame);
  EXPECT_TRUE(testing_support::MatchesGoldenScreen(con.screen(), "shell/golden/main_menu_first_run"));
  EXPECT_EQ(HighlightedItems(con), std::vector<int>{1});
  EXPECT_TRUE(con.tickEnabled());
}

TEST_F(MainMenuTest, CountsShowTheFileCounts) {
  store::ShellState s = menuState();
  s.GameCount = 90;
  s.CourseCount = 7;
  con.keys({key::Enter});
  shell::MainMenu(con, s);
  EXPECT_EQ(text(7, 4, 17), "Game Records: 90 ");
  EXPECT_EQ(text(8, 4, 18), "Course Records: 7 ");
}

TEST_F(MainMenuTest, KeysAndTheirChoices) {
  struct Case {
    std::vector<int> keys;
    shell::MenuChoice choice;
    int highlighted;  // the item under the bar when the menu returned
  };
  // A digit or letter chooses without moving the bar: Down, Down, '4' returns the fourth item
  // while the third stays lit. Up from item 1 wraps to 10, and a second Up reaches 9.
  const Case cases[] = {
      {{key::Enter}, AddGame, 1},
      {{'1'}, AddGame, 1},
      {{'7'}, DeleteCourse, 1},
      {{key::Down, key::Down, '4'}, ReviewByScore, 3},
      {{'p'}, Print, 1},
      {{'P'}, Print, 1},
      {{'h'}, Handicap, 1},
      {{'H'}, Handicap, 1},
      {{'q'}, Quit, 1},
      {{'Q'}, Quit, 1},
      {{key::Up, key::Enter}, Quit, 10},
      {{key::Up, key::Down, key::Enter}, AddGame, 1},
      {{key::Down, key::Down, key::Enter}, ReviewByCourse, 3},
      {{key::Up, key::Up, key::Enter}, Handicap, 9},
  };
  for (const auto& c : cases) {
    platform::HeadlessConsole fresh;
    for (int k : c.keys) fresh.keys({k});
    EXPECT_EQ(shell::MainMenu(fresh, menuState()), c.choice) << c.keys.front();
    EXPECT_EQ(HighlightedItems(fresh), std::vector<int>{c.highlighted}) << c.keys.front();
    EXPECT_EQ(fresh.beeps(), 0);
  }
}

TEST_F(MainMenuTest, DownOnTheLastItemWrapsToTheFirst) {
  con.keys({key::Up, key::Down, key::Enter});
  EXPECT_EQ(shell::MainMenu(con, menuState()), shell::MenuChoice::AddGame);
}

TEST_F(MainMenuTest, OtherKeysBeepAndChangeNothing) {
  // The seven keys before Enter each beep once. Enter then still takes item 1, which shows that
  // none of them moved the bar.
  con.keys({'8', '9', '0', key::Esc, 'x', key::Left, key::F1, key::Enter});
  EXPECT_EQ(shell::MainMenu(con, menuState()), shell::MenuChoice::AddGame);
  EXPECT_EQ(con.beeps(), 7);
  EXPECT_EQ(HighlightedItems(con), std::vector<int>{1});
}

TEST_F(MainMenuTest, ExactlyOneItemHighlightedAfterMoves) {
  // The bar goes 1, 2, 3, 2, 3, 4. No key chooses, so the call ends by exception.
  con.keys({key::Down, key::Down, key::Up, key::Down, key::Down});
  EXPECT_THROW(shell::MainMenu(con, menuState()), platform::ScriptExhausted);
  EXPECT_EQ(HighlightedItems(con), std::vector<int>{4});
  EXPECT_EQ(attr(9, 28), MakeAttr(0, 7));
}

TEST_F(MainMenuTest, ClockRewritesItsPlaceEverySecondAndPutsTheCursorBack) {
  // Two seconds on from 12:59:58am is 1:00:00am, one character shorter than the time before it, so
  // a blank must follow it.
  con.setTime({1995, 6, 5, 1, 0, 59, 58, 0});
  con.advance(1000).advance(1000).keys({key::Enter});
  shell::MainMenu(con, menuState());
  EXPECT_EQ(text(8, 60, 10), "1:00:00am ");  // the "m" of 12:59:59am does not stay behind
  EXPECT_EQ(attr(8, 60), MakeAttr(0, 7));
  EXPECT_EQ(con.screen().cursorRow(), 9);  // back on the item being drawn before the wait
}

TEST_F(MainMenuTest, ClockAfterMidnightShowsAm) {
  con.setTime({1995, 6, 5, 1, 0, 0, 0, 0});
  con.keys({key::Enter});
  shell::MainMenu(con, menuState());
  EXPECT_EQ(text(8, 60, 10), "12:00:00am");
}

}  // namespace
