#include "toolkit/selection_list.h"

#include <gtest/gtest.h>

#include "platform/headless_console.h"
#include "support/screen_picture.h"

using platform::HeadlessConsole;
using testing_support::Repeat;
using testing_support::ScreenPicture;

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
  EXPECT_EQ(ScreenPicture(s, 1, 40, 13), "║  [5]  entry");
  EXPECT_EQ(s.rowText(4).substr(0, 5), "  [4]");
  EXPECT_EQ(ScreenPicture(s, 4, 40, 2), "║ ");
  EXPECT_EQ(ScreenPicture(s, 5), Repeat("═", 39) + "╩" + Repeat("═", 40));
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
  HeadlessConsole con;
  con.line("12");
  EXPECT_EQ(toolkit::ShowSelectionList(con, GameList(90)), 12);
  EXPECT_EQ(ScreenPicture(con.screen(), 45, 40, 6), "║ [90]");
  EXPECT_EQ(ScreenPicture(con.screen(), 46, 40, 1), "╩");
}

TEST(SelectionList, OverlongEntriesStayInTheirColumn) {
  HeadlessConsole con;
  toolkit::SelectionList list = GameList(3);
  list.entries[0].text = std::string(60, 'x');
  list.entries[2].text = std::string(60, 'y');
  con.line("0");
  toolkit::ShowSelectionList(con, list);
  auto& s = con.screen();
  EXPECT_EQ(ScreenPicture(s, 1, 1, 40), "  [1]" + std::string(34, 'x') + "║");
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
