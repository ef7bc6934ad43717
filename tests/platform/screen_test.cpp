/*
 * Exercises the in-memory text screen through its own calls, then the headless console's scripted
 * keys and clock. Screen rows and columns count from 1 while offsets into rowText count from 0, so
 * column 5 is offset 4. The screen tests position the cursor, write, and read back cells, rows or
 * the cursor. The console tests queue time and keys first, because a key wait takes its key from
 * that script.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/headless_console.h"
#include "platform/screen.h"

namespace {

using platform::Screen;

TEST(Screen, PrintsAtCursorAndEndsRows) {
  Screen s;
  s.setColor(14, 1);
  s.locate(3, 5);
  s.print("Par");
  EXPECT_EQ(s.rowText(3).substr(4, 3), "Par");
  // The background fills the high four bits and the foreground the low ones: 1 * 16 + 14 = 0x1E.
  EXPECT_EQ(s.cell(3, 5).attr, 0x1E);
  EXPECT_EQ(s.cursorCol(), 8);
  s.endRow();
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorCol(), 1);
}

// A cell outside the screen is refused, not taken from the row before or after it.
TEST(Screen, CellOutsideTheScreenIsRefused) {
  Screen s;
  s.locate(1, 80);
  s.print("x");
  // With a flat index of 80 cells a row, (2,0) would land on (1,80), which holds the x, and (1,81)
  // on (2,1). The other two lie above the first row and below the twenty-fifth.
  for (auto [row, col] : {std::pair{2, 0}, {1, 81}, {0, 1}, {26, 1}}) {
    EXPECT_THROW(s.cell(row, col), std::out_of_range) << row << "," << col;
  }
}

TEST(Screen, ColumnEightyWaitsThenWraps) {
  Screen s;
  s.locate(25, 79);
  // The a goes to column 79 and the b to column 80. The wrap then waits for another character, so
  // text can fill the last cell without scrolling the screen.
  s.print("ab");
  EXPECT_EQ(s.rowText(25).substr(78, 2), "ab");  // no scroll yet
  EXPECT_TRUE(s.pendingWrap());
  s.print("c");  // wraps and scrolls
  EXPECT_EQ(s.rowText(24).substr(78, 2), "ab");
  EXPECT_EQ(s.rowText(25).substr(0, 1), "c");
}

// Text longer than the rest of its row is written as putChar writes each character: the
// wrap at column 80, the scroll at the last row, the cursor and the damaged rows.
TEST(Screen, PrintAcrossRowsIsCharacterByCharacter) {
  struct Case {
    int row, col;
    std::size_t length;
  };
  // 80 and 11 characters end exactly on column 80 and leave a wrap pending. From (24,75), 6 fit
  // and 4 go on to row 25. From (25,79), 2 fit and the other 168 need three more rows, so the
  // screen scrolls three times. The last two cases are a single last cell and empty text.
  for (const Case c : {Case{1, 1, 80}, {3, 70, 11}, {24, 75, 10}, {25, 79, 170}, {25, 80, 1}, {2, 1, 0}}) {
    Screen printed;
    Screen byChar;
    for (Screen* s : {&printed, &byChar}) {
      // Damage left from before the print would look alike on both screens and hide a difference.
      s->clearDamage();
      s->setColor(14, 1);
      s->locate(c.row, c.col);
    }
    std::string text;
    for (std::size_t i = 0; i < c.length; ++i) text += static_cast<char>('a' + i % 26);
    printed.print(text);
    for (const char ch : text) byChar.putChar(static_cast<std::uint8_t>(ch));
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col) + " x" + std::to_string(c.length));
    EXPECT_EQ(printed.cursorRow(), byChar.cursorRow());
    EXPECT_EQ(printed.cursorCol(), byChar.cursorCol());
    EXPECT_EQ(printed.pendingWrap(), byChar.pendingWrap());
    for (int row = 1; row <= printed.rows(); ++row) {
      EXPECT_EQ(printed.rowText(row), byChar.rowText(row)) << row;
      EXPECT_EQ(printed.rowDamaged(row), byChar.rowDamaged(row)) << row;
      // An assertion rather than an expectation: the test ends at the first differing cell instead
      // of reporting up to 2000 of them.
      for (int col = 1; col <= platform::kColumns; ++col) ASSERT_EQ(printed.cell(row, col), byChar.cell(row, col));
    }
  }
}

TEST(Screen, LineEndOnLastRowScrolls) {
  Screen s;
  s.locate(1, 1);
  s.print("top");
  s.locate(25, 1);
  s.print("bottom");
  s.endRow();
  EXPECT_EQ(s.rowText(24).substr(0, 6), "bottom");
  EXPECT_EQ(s.rowText(25), std::string(80, ' '));
  EXPECT_EQ(s.rowText(1).substr(0, 3), "   ");
}

TEST(Screen, ZoneStepsToNextZone) {
  struct Case {
    int from;
    int to;
  };
  // Zones are 14 columns wide and start at 1, 15, 29, 43, 57 and 71. A cursor already on a zone's
  // start moves on to the next, as 15 to 29 shows.
  for (Case c : {Case{1, 15}, {14, 15}, {15, 29}, {39, 43}, {43, 57}, {70, 71}}) {
    Screen s;
    s.locate(2, c.from);
    s.zone();
    EXPECT_EQ(s.cursorRow(), 2) << c.from;
    EXPECT_EQ(s.cursorCol(), c.to) << c.from;
  }
  Screen s;
  // Column 72 is in the last zone, so the step goes to the start of the next row.
  s.locate(2, 72);
  s.zone();
  EXPECT_EQ(s.cursorRow(), 3);
  EXPECT_EQ(s.cursorCol(), 1);
}

TEST(Screen, ForegroundOnlyKeepsBackgroundAndBlinkAbove15) {
  Screen s;
  s.setColor(0, 7);
  s.setColor(1);
  EXPECT_EQ(s.attribute(), 0x71);
  // 31 is 16 + 15: the 16 becomes the blink bit 0x80 and the 15 stays as the foreground, giving
  // 0x8F.
  s.setColor(31, 0);
  EXPECT_EQ(s.attribute(), 0x8F);
}

TEST(Screen, ModeChangeClearsGrid) {
  Screen s;
  s.print("x");
  s.setRows(43);
  EXPECT_EQ(s.rows(), 43);
  EXPECT_EQ(s.cell(1, 1).ch, ' ');
}

TEST(Screen, AnyHeightFromTwentyFiveRowsToTheTallestList) {
  Screen s;
  for (int rows : {25, 43, 50, 51, 103, platform::kMaxRows}) {
    s.setRows(rows);
    EXPECT_EQ(s.rows(), rows);
    s.locate(rows, 1);
    s.print("last");
    EXPECT_EQ(s.rowText(rows).substr(0, 4), "last") << rows;
    s.locate(rows + 5, 90);  // clamped to the screen
    EXPECT_EQ(s.cursorRow(), rows);
    EXPECT_EQ(s.cursorCol(), 80);
    s.endRow();  // a line end on the last row scrolls
    EXPECT_EQ(s.rowText(rows - 1).substr(0, 4), "last") << rows;
  }
  // Both limits are inclusive: 25 and kMaxRows pass in the loop above, and one step beyond either
  // throws.
  EXPECT_THROW(s.setRows(24), std::invalid_argument);
  EXPECT_THROW(s.setRows(platform::kMaxRows + 1), std::invalid_argument);
}

TEST(HeadlessConsole, TickIsHeldWhileStoppedAndRunsInsideKeyWait) {
  platform::HeadlessConsole con;
  int ticks = 0;
  con.installTick([&] { ++ticks; });
  con.advance(1500).keys({'a'});
  EXPECT_EQ(con.waitKey(), 'a');
  EXPECT_EQ(ticks, 0);  // not enabled
  con.enableTick();
  con.keys({'b'});
  EXPECT_EQ(con.waitKey(), 'b');
  EXPECT_EQ(ticks, 1);  // the held tick ran at once
  // Two advances before the key add two ticks to the one already run.
  con.advance(1000).advance(1000).keys({'c'});
  EXPECT_EQ(con.waitKey(), 'c');
  EXPECT_EQ(ticks, 3);
  // The script has no key left, so the wait throws instead of blocking.
  EXPECT_THROW(con.waitKey(), platform::ScriptExhausted);
}

TEST(HeadlessConsole, ClockRollsOverMidnight) {
  platform::HeadlessConsole con;
  con.setTime({1999, 12, 31, 5, 23, 59, 59, 90});
  // 200 ms is 20 hundredths: 90 + 20 = 110 leaves 10 and carries through seconds, minutes, hours,
  // day, month and year.
  con.sleepMs(200);
  auto t = con.now();
  EXPECT_EQ(t.year, 2000);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.weekday, 6);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.hundredths, 10);
}

}  // namespace
