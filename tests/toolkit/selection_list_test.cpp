/*
 * Checks the two-column list screen through a headless console: its layout, its height for a given
 * count, and how a refused answer is asked again. Each showing is scripted first, because the list
 * reads its answer from the queued keys and throws when they run out; the screen is inspected
 * afterwards. Entries are numbered from 1, with the first half, rounded up, on the left and the
 * rest from column 41. The separator and the prompt follow on the next two rows.
 */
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
  // The number beside each piece is its foreground colour: the range's 4 shows up as attribute
  // 0x74 at row 6, column 23, just after the 22 characters of the first piece.
  list.prompt = {{"Select a Game Number [", 0}, {toolkit::RangeText(count), 4}, {"] or <Q> then <Enter> to quit: ", 0}};
  return list;
}

TEST(SelectionList, TwoColumnsSeparatorAndPrompt) {
  HeadlessConsole con;
  // The letter O counts as a zero, so this answers 10. It comes back although the list ends at 7,
  // so a caller has to check the number against its own entries.
  con.line("1O");
  EXPECT_EQ(toolkit::ShowSelectionList(con, GameList(7)), 10);
  auto& s = con.screen();
  EXPECT_EQ(s.rows(), 25);
  EXPECT_EQ(s.rowText(1).substr(0, 12), "  [1]  entry");
  // Seven entries take (7 + 1) / 2 = 4 rows, so entry 5 opens the right column on row 1 and the
  // separator stands on row 5.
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
  // 82 entries take 41 rows and, with separator and prompt, fill 43 exactly, leaving no row for
  // the answer's line end. Above 96 that row is counted too: 200 entries give 100 + 3 rows, up to
  // the screen's maximum.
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
  EXPECT_EQ(ScreenPicture(con.screen(), 45, 40, 6), "║ [90]");
  EXPECT_EQ(ScreenPicture(con.screen(), 46, 40, 1), "╩");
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
      // With 97 entries there are 49 rows, so entry 50 stands on row 1 at column 41.
      int row = i <= rows ? i : i - rows;
      int col = i <= rows ? 1 : 41;
      std::string open = i < 10 ? "  [" : " [";
      EXPECT_EQ(s.rowText(row).substr(static_cast<std::size_t>(col - 1), open.size() + std::to_string(i).size() + 1),
                open + std::to_string(i) + "]")
          << count << " entry " << i;
    }
    EXPECT_EQ(ScreenPicture(s, rows + 1), Repeat("═", 39) + "╩" + Repeat("═", 40)) << count;
    const std::string prompt = "Select a Game Number [1 - " + std::to_string(count) + "] or <Q> then <Enter> to quit: ";
    const std::string answered = prompt + std::to_string(count);
    // The extra blank shows that the longer refused answer was wiped before the new one was typed.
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
  EXPECT_EQ(ScreenPicture(s, 42, 1, 3), "═══");
  const std::string prompt = "Select a Game Number [1 - 82] or <Q> then <Enter> to quit: ";
  // The five blanks cover the cells where 99999 had been echoed.
  EXPECT_EQ(s.rowText(43).substr(0, prompt.size() + 5), prompt + "     ");
  EXPECT_EQ(s.cursorRow(), 43);
  // The prompt is 59 characters long, so an empty answer leaves the cursor at column 60.
  EXPECT_EQ(s.cursorCol(), 60);
}

TEST(SelectionList, LongRecordNumbersTakeTheBlanksBeforeTheText) {
  HeadlessConsole con;
  toolkit::SelectionList list = GameList(2001);
  for (auto& e : list.entries) e.text = "  OAK HILL          on 06/05/95  ";  // as the game lists make it
  con.line("0");
  toolkit::ShowSelectionList(con, list);
  auto& s = con.screen();
  // The left column holds 39 cells. " [999]" and the 33 characters of text fill it exactly; "
  // [1000]" is one longer, so a blank before the name is dropped and the name stays in line.
  EXPECT_EQ(ScreenPicture(s, 999, 1, 40), " [999]  OAK HILL          on 06/05/95  ║");
  EXPECT_EQ(ScreenPicture(s, 1000, 1, 40), " [1000] OAK HILL          on 06/05/95  ║");
  // 2001 entries take 1001 rows, which puts the last one on row 1000. The right column has 40
  // cells, so both blanks fit.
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
  // The label takes 5 of the left column's 39 cells, leaving 34 for text and the divider intact;
  // on the right 35 of 40 are left.
  EXPECT_EQ(ScreenPicture(s, 1, 1, 40), "  [1]" + std::string(34, 'x') + "║");
  EXPECT_EQ(s.rowText(1).substr(40, 40), "  [3]" + std::string(35, 'y'));
  EXPECT_EQ(s.rowText(2).substr(0, 12), "  [2]  entry");
}

TEST(SelectionList, TooLargeIsAskedAgainInPlace) {
  HeadlessConsole con;
  con.line("99999").line("2.5");
  EXPECT_EQ(toolkit::ShowSelectionList(con, GameList(3)), 2);
  // The prompt takes 58 cells, so the answer starts at index 58. The typed 2.5 stays on the screen
  // while the number returned is 2, the tie going to the even side.
  EXPECT_EQ(con.screen().rowText(4).substr(58, 6), "2.5   ");
}

}  // namespace
