#include <gtest/gtest.h>

#include "platform/headless_console.h"
#include "toolkit/toolkit.h"

namespace {

using platform::HeadlessConsole;
using namespace toolkit;

TEST(CenterText, PlacementAndCursor) {
  HeadlessConsole con;
  auto& s = con.screen();
  s.locate(5, 7);
  CenterText(con, 2, "123456789012");  // 12 characters start at column 35
  EXPECT_EQ(s.rowText(2).substr(34, 12), "123456789012");
  CenterText(con, 3, "1234567890123");  // 13 start at 34
  EXPECT_EQ(s.rowText(3).substr(33, 1), "1");
  CenterText(con, 4, std::string(80, 'x'));
  EXPECT_EQ(s.rowText(4), std::string(80, 'x'));
  EXPECT_EQ(s.cursorRow(), 5);
  EXPECT_EQ(s.cursorCol(), 7);
  CenterText(con, 24, std::string(80, '\xB2'));  // full row on row 24 does not scroll
  EXPECT_EQ(s.rowText(4), std::string(80, 'x'));
}

TEST(DrawBox, FrameCharactersAndClearedInterior) {
  HeadlessConsole con;
  auto& s = con.screen();
  s.setColor(4, 2);
  s.locate(7, 3);
  s.print("junk");
  DrawBox(con, 6, 2, 9, 23);
  EXPECT_EQ(s.rowText(6).substr(1, 22), "\xD5" + std::string(20, '\xCD') + "\xB8");
  EXPECT_EQ(s.rowText(7).substr(1, 22), "\xB3" + std::string(20, ' ') + "\xB3");
  EXPECT_EQ(s.rowText(9).substr(1, 22), "\xD4" + std::string(20, '\xCD') + "\xBE");
  EXPECT_EQ(s.cell(8, 10).attr, 0x24);
  EXPECT_EQ(s.cursorRow(), 9);
  EXPECT_EQ(s.cursorCol(), 24);
}

TEST(DrawShadowBox, ShadowColoursAndMonochrome) {
  HeadlessConsole con;
  auto& s = con.screen();
  s.setColor(7, 4);
  s.clear();
  for (int r = 1; r <= 25; ++r) { s.locate(r, 1); s.print(std::string(r == 25 ? 79 : 80, 'a')); }
  s.setColor(15, 1);
  DrawShadowBox(con, 8, 27, 21, 54);
  EXPECT_EQ(s.rowText(8).substr(26, 28), "\xC9" + std::string(26, '\xCD') + "\xBB");
  EXPECT_EQ(s.cell(9, 27).ch, 0xBA);
  for (int r = 9; r <= 22; ++r) {
    EXPECT_EQ(s.cell(r, 55).attr, 8) << r;
    EXPECT_EQ(s.cell(r, 56).attr, 8) << r;
    EXPECT_EQ(s.cell(r, 55).ch, 'a');
  }
  for (int c = 29; c <= 56; ++c) EXPECT_EQ(s.cell(22, c).attr, 8) << c;
  EXPECT_EQ(s.cell(22, 28).attr, 0x47);
  EXPECT_EQ(s.cell(8, 55).attr, 0x47);

  s.setColor(15, 0);  // a shadow falling on bright white turns white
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
  EXPECT_EQ(mono.screen().cell(10, 55).attr, 0x47);
}

TEST(InputNumber, KeepsDigitsAndPoints) {
  struct Case { const char* typed; const char* kept; };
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
  EXPECT_EQ(con.screen().rowText(4).substr(0, 15), "Redo from start");
  EXPECT_EQ(con.screen().rowText(5).substr(0, 4), "? 12");
}

TEST(ReadLine, BackspaceAndEscEdit) {
  HeadlessConsole con;
  con.type("abx").keys({8}).type("c").keys({13});
  EXPECT_EQ(ReadLine(con), "abc");
  EXPECT_EQ(con.screen().rowText(1).substr(0, 4), "abc ");
  con.type("zz").keys({27}).line("ok");
  EXPECT_EQ(ReadLine(con, 10), "ok");
  con.line("123456789");
  EXPECT_EQ(ReadLine(con, 4), "1234");
}

TEST(ProperCase, Words) {
  struct Case { const char* in; const char* out; };
  for (Case c : {Case{"NEW YORK", "New York"}, {"jOHN o'brien-SMITH", "John O'brien-Smith"},
                 {"a/b,c-d", "A/B,C-D"}, {"ends-", "Ends-"}, {"  lead  ", "  Lead"}, {"   ", ""}}) {
    std::string s = c.in;
    EXPECT_EQ(ProperCase(s), c.out);
    EXPECT_EQ(s, c.out);
  }
}

TEST(Clock, TextsOfTheClock) {
  struct Case { int h, m, s; const char* text; };
  for (Case c : {Case{0, 0, 0, "12:00:00am"}, {0, 59, 59, "12:59:59am"}, {1, 0, 0, "1:00:00am"},
                 {11, 59, 59, "11:59:59am"}, {12, 0, 0, "12:00:00pm"}, {13, 5, 0, "1:05:00pm"},
                 {23, 59, 59, "11:59:59pm"}, {9, 5, 7, "9:05:07am"}}) {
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
  EXPECT_EQ(DayName(con) + LongDate(con), "Wednesday, December 27, 1995");
}

TEST(Pause, ElapsedAcrossMidnight) {
  HeadlessConsole con;
  con.setTime({1995, 6, 5, 1, 23, 59, 59, 90});
  auto start = con.monotonicMs();
  Pause(con, 0.3f);
  EXPECT_GE(con.monotonicMs() - start, 300);
  EXPECT_LE(con.monotonicMs() - start, 320);
}

}  // namespace

#include "toolkit/selection_list.h"

namespace {

toolkit::SelectionList GameList(int count) {
  toolkit::SelectionList list;
  for (int i = 1; i <= count; ++i) list.entries.push_back({i, "  entry"});
  list.prompt = {{"Select a Game Number [", 0}, {toolkit::RangeText(count), 4}, {"] or <Q> then <Enter> to quit: ", 0}};
  return list;
}

TEST(SelectionList, TwoColumnsSeparatorAndPrompt) {
  HeadlessConsole con;
  con.line("1O");
  EXPECT_EQ(toolkit::ShowSelectionList(con, GameList(7)), 10);
  auto& s = con.screen();
  EXPECT_EQ(s.rows(), 25);
  EXPECT_EQ(s.rowText(1).substr(0, 12), "  [1]  entry");
  EXPECT_EQ(s.rowText(1).substr(39, 13), "\xBA  [5]  entry");
  EXPECT_EQ(s.rowText(4).substr(0, 5), "  [4]");
  EXPECT_EQ(s.rowText(4).substr(39, 2), "\xBA ");
  EXPECT_EQ(s.rowText(5), std::string(39, '\xCD') + "\xCA" + std::string(40, '\xCD'));
  EXPECT_EQ(s.rowText(6).substr(0, 30), "Select a Game Number [1 - 7] o");
  EXPECT_EQ(s.cell(1, 4).attr, 0x74);
  EXPECT_EQ(s.cell(1, 5).attr, 0x70);
  EXPECT_EQ(s.cell(6, 23).attr, 0x74);
}

TEST(SelectionList, ScreenRowsByCount) {
  EXPECT_EQ(toolkit::ListScreenRows(44), 25);
  EXPECT_EQ(toolkit::ListScreenRows(45), 43);
  EXPECT_EQ(toolkit::ListScreenRows(82), 43);
  EXPECT_EQ(toolkit::ListScreenRows(83), 50);
  EXPECT_EQ(toolkit::ListScreenRows(90), 50);
  EXPECT_EQ(toolkit::ListScreenRows(96), 50);
  EXPECT_EQ(toolkit::ListScreenRows(97), 52);  // 49 rows of entries, separator, prompt, line end
  EXPECT_EQ(toolkit::ListScreenRows(200), 103);
  EXPECT_EQ(toolkit::ListScreenRows(32767), platform::kMaxRows);
  HeadlessConsole con;
  con.line("12");
  EXPECT_EQ(toolkit::ShowSelectionList(con, GameList(90)), 12);
  EXPECT_EQ(con.screen().rowText(45).substr(39, 6), "\xBA [90]");
  EXPECT_EQ(con.screen().rowText(46).substr(39, 1), "\xCA");
}

// Every entry of a long list has its own row, with the separator and the prompt below;
// nothing scrolls off, not even when the answer is given.
TEST(SelectionList, LongListsGetAScreenAsTallAsThey) {
  for (int count : {97, 100, 200}) {
    HeadlessConsole con;
    con.line("99999").line(std::to_string(count));  // too large, then the last entry
    EXPECT_EQ(toolkit::ShowSelectionList(con, GameList(count)), count) << count;
    auto& s = con.screen();
    int rows = (count + 1) / 2;
    EXPECT_EQ(s.rows(), rows + 3) << count;
    for (int i = 1; i <= count; ++i) {
      int row = i <= rows ? i : i - rows;
      int col = i <= rows ? 1 : 41;
      std::string open = i < 10 ? "  [" : " [";
      EXPECT_EQ(s.rowText(row).substr(col - 1, open.size() + std::to_string(i).size() + 1),
                open + std::to_string(i) + "]") << count << " entry " << i;
    }
    EXPECT_EQ(s.rowText(rows + 1), std::string(39, '\xCD') + "\xCA" + std::string(40, '\xCD')) << count;
    const std::string prompt = "Select a Game Number [1 - " + std::to_string(count) + "] or <Q> then <Enter> to quit: ";
    const std::string answered = prompt + std::to_string(count);
    EXPECT_EQ(s.rowText(rows + 2).substr(0, answered.size() + 1), answered + " ") << count;
    EXPECT_EQ(s.rowText(rows + 3), std::string(80, ' ')) << count;
    EXPECT_EQ(s.cursorRow(), rows + 3) << count;
  }
}

// A list whose prompt stands on the last row is scrolled by the answer's line end; asking
// again puts the whole list back.
TEST(SelectionList, TooLargeOnTheLastRowIsAskedAgainOverTheWholeList) {
  HeadlessConsole con;
  con.line("99999");  // the script ends where the number is asked again
  EXPECT_THROW(toolkit::ShowSelectionList(con, GameList(82)), platform::ScriptExhausted);
  auto& s = con.screen();
  EXPECT_EQ(s.rows(), 43);
  EXPECT_EQ(s.rowText(1).substr(0, 5), "  [1]");
  EXPECT_EQ(s.rowText(42).substr(0, 3), std::string(3, '\xCD'));
  const std::string prompt = "Select a Game Number [1 - 82] or <Q> then <Enter> to quit: ";
  EXPECT_EQ(s.rowText(43).substr(0, prompt.size() + 5), prompt + "     ");
  EXPECT_EQ(s.cursorRow(), 43);
  EXPECT_EQ(s.cursorCol(), 60);
}

TEST(SelectionList, LongRecordNumbersTakeTheBlanksBeforeTheText) {
  HeadlessConsole con;
  toolkit::SelectionList list = GameList(2001);
  for (auto& e : list.entries) e.text = "  OAK HILL          on 06/05/95  ";  // as the game lists make it
  con.line("0");
  toolkit::ShowSelectionList(con, list);
  auto& s = con.screen();
  EXPECT_EQ(s.rowText(999).substr(0, 40), " [999]  OAK HILL          on 06/05/95  \xBA");
  EXPECT_EQ(s.rowText(1000).substr(0, 40), " [1000] OAK HILL          on 06/05/95  \xBA");
  EXPECT_EQ(s.rowText(1000).substr(40), " [2001]  OAK HILL          on 06/05/95  ");
}

TEST(SelectionList, OverlongEntriesStayInTheirColumn) {
  HeadlessConsole con;
  toolkit::SelectionList list = GameList(3);
  list.entries[0].text = std::string(60, 'x');
  list.entries[2].text = std::string(60, 'y');
  con.line("0");
  toolkit::ShowSelectionList(con, list);
  auto& s = con.screen();
  EXPECT_EQ(s.rowText(1).substr(0, 40), "  [1]" + std::string(34, 'x') + "\xBA");
  EXPECT_EQ(s.rowText(1).substr(40, 40), "  [3]" + std::string(35, 'y'));
  EXPECT_EQ(s.rowText(2).substr(0, 12), "  [2]  entry");
}

TEST(SelectionList, TooLargeIsAskedAgainInPlace) {
  HeadlessConsole con;
  con.line("99999").line("2.5");
  EXPECT_EQ(toolkit::ShowSelectionList(con, GameList(3)), 2);
  EXPECT_EQ(con.screen().rowText(4).substr(58, 6), "2.5   ");
}

}  // namespace
