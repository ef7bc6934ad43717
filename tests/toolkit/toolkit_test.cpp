/*
 * Exercises the screen helpers, the readers, the word casing, the clock texts and the pause
 * against a headless console, whose keys and time are set by each test before the call. Drawing is
 * checked by reading back cells and attributes, and reading by the text returned and the row the
 * cursor ends on. Where a console is used for several calls, the later checks build on the screen,
 * cursor and colours left by the earlier ones, so the order of those steps matters.
 */
#include <gtest/gtest.h>

#include "platform/headless_console.h"
#include "support/screen_picture.h"
#include "toolkit/toolkit.h"

namespace {

using platform::HeadlessConsole;
using testing_support::Repeat;
using testing_support::ScreenPicture;
using namespace toolkit;

TEST(CenterText, PlacementAndCursor) {
  HeadlessConsole con;
  auto& s = con.screen();
  s.locate(5, 7);
  // The start column is (82 - length) / 2 rounded down: 35 for 12 characters, 34 for 13 and 1 for
  // a full row of 80.
  CenterText(con, 2, "123456789012");  // 12 characters start at column 35
  EXPECT_EQ(s.rowText(2).substr(34, 12), "123456789012");
  CenterText(con, 3, "1234567890123");  // 13 start at 34
  EXPECT_EQ(s.rowText(3).substr(33, 1), "1");
  CenterText(con, 4, std::string(80, 'x'));
  EXPECT_EQ(s.rowText(4), std::string(80, 'x'));
  // The cursor is back where locate put it before the first call, so centring text does not
  // disturb a caller's position.
  EXPECT_EQ(s.cursorRow(), 5);
  EXPECT_EQ(s.cursorCol(), 7);
  CenterText(con, 24, std::string(80, '\xB2'));  // full row on row 24 does not scroll
  // Had the full row scrolled the screen, the x row would have moved up to row 3.
  EXPECT_EQ(s.rowText(4), std::string(80, 'x'));
}

TEST(DrawBox, FrameCharactersAndClearedInterior) {
  HeadlessConsole con;
  auto& s = con.screen();
  s.setColor(4, 2);
  s.locate(7, 3);
  s.print("junk");
  DrawBox(con, 6, 2, 9, 23);
  EXPECT_EQ(ScreenPicture(s, 6, 2, 22), "╒" + Repeat("═", 20) + "╕");
  EXPECT_EQ(ScreenPicture(s, 7, 2, 22), "│" + std::string(20, ' ') + "│");
  EXPECT_EQ(ScreenPicture(s, 9, 2, 22), "╘" + Repeat("═", 20) + "╛");
  // The background is the high half of the attribute, so colours 4 on 2 read as 0x24, and the
  // cleared inside takes them too.
  EXPECT_EQ(s.cell(8, 10).attr, 0x24);
  // Unlike CenterText, the box leaves the cursor just past its lower right corner.
  EXPECT_EQ(s.cursorRow(), 9);
  EXPECT_EQ(s.cursorCol(), 24);
}

TEST(DrawShadowBox, ShadowColoursAndMonochrome) {
  HeadlessConsole con;
  auto& s = con.screen();
  s.setColor(7, 4);
  s.clear();
  for (int r = 1; r <= 25; ++r) {
    s.locate(r, 1);
    s.print(std::string(r == 25 ? 79 : 80, 'a'));
  }
  s.setColor(15, 1);
  DrawShadowBox(con, 8, 27, 21, 54);
  EXPECT_EQ(ScreenPicture(s, 8, 27, 28), "╔" + Repeat("═", 26) + "╗");
  EXPECT_EQ(ScreenPicture(s, 9, 27, 1), "║");
  // The shadow lies one row down and two columns right of the box, which ends at row 21 and column
  // 54. It changes the attribute and keeps the character underneath.
  for (int r = 9; r <= 22; ++r) {
    EXPECT_EQ(s.cell(r, 55).attr, 8) << r;
    EXPECT_EQ(s.cell(r, 56).attr, 8) << r;
    EXPECT_EQ(s.cell(r, 55).ch, 'a');
  }
  for (int c = 29; c <= 56; ++c) EXPECT_EQ(s.cell(22, c).attr, 8) << c;
  // These two cells border the shadow and must keep the old colours: the bottom strip starts at
  // column 29, and the side strip at row 9.
  EXPECT_EQ(s.cell(22, 28).attr, 0x47);
  EXPECT_EQ(s.cell(8, 55).attr, 0x47);

  s.setColor(15, 0);  // a shadow falling on bright white turns white
  // The x stands one row below and one column right of the box's lower right corner, while the
  // check reads row 5. So the colour found at that corner is expected to decide the shadow's
  // attribute higher up as well.
  s.locate(12, 11);
  s.print("x");
  s.setColor(0, 2);
  DrawShadowBox(con, 2, 2, 11, 10);
  EXPECT_EQ(s.cell(5, 11).attr, 7);

  HeadlessConsole mono;
  mono.setMonochrome(true);
  mono.screen().setColor(7, 4);
  mono.screen().clear();
  DrawShadowBox(mono, 8, 27, 21, 54);
  // On a monochrome console the cell beside the box keeps its attribute: no shadow is laid.
  EXPECT_EQ(mono.screen().cell(10, 55).attr, 0x47);
}

TEST(InputNumber, KeepsDigitsAndPoints) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The letters O and l are taken as 0 and 1 and the other characters are dropped, so "-3" loses
  // its sign and " 7 " its blanks.
  for (Case c : {Case{"1O.5", "10.5"}, {"abc", ""}, {" 7 ", "7"}, {"-3", "3"}, {"3l", "31"}, {"", ""}}) {
    HeadlessConsole con;
    con.line(c.typed);
    con.screen().locate(4, 2);
    EXPECT_EQ(InputNumber(con, "Par: "), c.kept) << c.typed;
    EXPECT_EQ(con.screen().rowText(4).substr(1, 5), "Par: ");
    EXPECT_EQ(con.screen().cursorRow(), 5);
  }
}

TEST(InputNumber, CommaIsRefusedAndAskedAgain) {
  HeadlessConsole con;
  con.line("1,2").line("12");
  con.screen().locate(3, 1);
  EXPECT_EQ(InputNumber(con, "? "), "12");
  // The refused line ends on row 3, the message takes row 4, and the prompt is written again on
  // row 5.
  EXPECT_EQ(con.screen().rowText(4).substr(0, 15), "Redo from start");
  EXPECT_EQ(con.screen().rowText(5).substr(0, 4), "? 12");
}

TEST(ReadLine, BackspaceAndEscEdit) {
  HeadlessConsole con;
  // The plain codes are Backspace (8), Enter (13) and, below, Esc (27).
  con.type("abx").keys({8}).type("c").keys({13});
  EXPECT_EQ(ReadLine(con), "abc");
  EXPECT_EQ(con.screen().rowText(1).substr(0, 4), "abc ");
  con.type("zz").keys({27}).line("ok");
  EXPECT_EQ(ReadLine(con, 10), "ok");
  con.line("123456789");
  EXPECT_EQ(ReadLine(con, 4), "1234");
}

TEST(ProperCase, Words) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A blank, slash, comma or hyphen starts a new word, but an apostrophe does not. Blanks at the
  // end are dropped and those in front are kept.
  for (Case c : {Case{"NEW YORK", "New York"},
                 {"jOHN o'brien-SMITH", "John O'brien-Smith"},
                 {"a/b,c-d", "A/B,C-D"},
                 {"ends-", "Ends-"},
                 {"  lead  ", "  Lead"},
                 {"   ", ""}}) {
    std::string s = c.in;
    // The string is changed in place as well as returned, so the argument is compared after the
    // call too.
    EXPECT_EQ(ProperCase(s), c.out);
    EXPECT_EQ(s, c.out);
  }
}

TEST(Clock, TextsOfTheClock) {
  struct Case {
    int h, m, s;
    const char* text;
  };
  // Hours 0 and 12 both show as 12, and the hour has no leading zero while minutes and seconds do.
  for (Case c : {Case{0, 0, 0, "12:00:00am"},
                 {0, 59, 59, "12:59:59am"},
                 {1, 0, 0, "1:00:00am"},
                 {11, 59, 59, "11:59:59am"},
                 {12, 0, 0, "12:00:00pm"},
                 {13, 5, 0, "1:05:00pm"},
                 {23, 59, 59, "11:59:59pm"},
                 {9, 5, 7, "9:05:07am"}}) {
    HeadlessConsole con;
    con.setTime({1995, 9, 3, 0, c.h, c.m, c.s, 0});
    EXPECT_EQ(ClockText(con), c.text);
  }
  HeadlessConsole con;
  con.setTime({2000, 1, 1, 6, 0, 0, 0, 0});
  EXPECT_EQ(LongDate(con), "January 1, 2000");
  con.setTime({1995, 10, 10, 2, 0, 0, 0, 0});
  EXPECT_EQ(LongDate(con), "October 10, 1995");
  con.setTime({1995, 12, 27, 3, 0, 0, 0, 0});
  // The fourth field is the weekday, counted from Sunday as 0, so 3 is Wednesday. DayName brings
  // its own comma and blank.
  EXPECT_EQ(DayName(con) + LongDate(con), "Wednesday, December 27, 1995");
}

TEST(Pause, ElapsedAcrossMidnight) {
  HeadlessConsole con;
  con.setTime({1995, 6, 5, 1, 23, 59, 59, 90});
  auto start = con.monotonicMs();
  Pause(con, 0.3f);
  // The wait is measured on the monotonic count, since the time of day falls back at midnight. It
  // may overrun the 300 ms by at most 20.
  EXPECT_GE(con.monotonicMs() - start, 300);
  EXPECT_LE(con.monotonicMs() - start, 320);
}

}  // namespace
