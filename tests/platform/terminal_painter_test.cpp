/*
 * Tests the painter that copies a text screen into a terminal window, using an output that records
 * its calls and keeps a picture of the window. A test changes the screen, presents it, then checks
 * the recorded calls, the rows sent or the window's text. When the screen is taller than the
 * window, the painter picks a range of rows to show, following the cursor or the user's scroll.
 * Screen rows count from 1 and window rows from 0, so a window row is the screen row minus the top
 * row shown.
 */
#include "platform/terminal/painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/recording_terminal_output.h"

namespace platform {
namespace {

using testing_support::RecordingTerminalOutput;

// The first three flags allow the cursor shape, the mouse and the title, in that order; tests
// below switch them off one at a time.
constexpr TerminalAbilities kEverything = {true, true, true, false};

// The screen is a plain member while the output and painter are optional, so a test can start
// again with another window or other abilities and keep the screen's height, text and cursor.
class TerminalPainterTest : public ::testing::Test {
 protected:
  void start(WindowSize window, TerminalAbilities abilities = kEverything) {
    output.emplace(window);
    painter.emplace(*output, abilities, window, screen);
  }
  // The calls of one present.
  std::vector<std::string> present() {
    // Forgetting the earlier calls first limits the result to one present. The tests count on
    // rowsSent starting over with it.
    output->forgetCalls();
    painter->present(screen);
    return output->calls();
  }
  // "line N" at the start of every screen row.
  void numberRows() {
    // This leaves the cursor on the last row, which pulls a shorter window to the foot of the
    // screen. Tests that want the top shown move the cursor back to row 1 afterwards.
    for (int row = 1; row <= screen.rows(); ++row) writeLine(row);
  }
  void writeLine(int row) {
    screen.locate(row, 1);
    screen.print("line " + std::to_string(row));
  }
  bool windowRowShowsLine(int windowRow, int line) const {
    const std::string text = "line " + std::to_string(line) + " ";
    return output->windowRow(windowRow).substr(0, text.size()) == text;
  }
  static bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  static std::vector<int> Rows(int count) {
    std::vector<int> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) rows[static_cast<std::size_t>(i)] = i;
    return rows;
  }

  Screen screen;
  std::optional<RecordingTerminalOutput> output;
  std::optional<TerminalPainter> painter;
};

TEST_F(TerminalPainterTest, AModeChangeRepaintsTheWholeWindow) {
  struct ModeChange {
    int windowRows;
    int fromRows;
    int toRows;
  };
  // The cases cover a screen that shrinks, one that grows inside the window, and one that outgrows
  // it: 43 rows in a window of 25 send just 25.
  const ModeChange changes[] = {{50, 50, 25}, {50, 25, 43}, {50, 43, 50}, {43, 43, 25}, {25, 25, 43}};
  for (const ModeChange& c : changes) {
    SCOPED_TRACE(std::to_string(c.fromRows) + " to " + std::to_string(c.toRows) + " rows in a window of " +
                 std::to_string(c.windowRows));
    screen.setRows(c.fromRows);
    start({c.windowRows, kColumns});
    numberRows();
    present();
    screen.setRows(c.toRows);
    const std::vector<std::string> calls = present();
    const auto clear = std::find(calls.begin(), calls.end(), "clear");
    const auto firstCells =
        std::find_if(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("cells"); });
    // If no clear was recorded, the search gives end(), which comes before nothing, so the check
    // fails in that case too.
    EXPECT_TRUE(clear < firstCells) << "the window is cleared before the rows are sent";
    EXPECT_EQ(output->rowsSent(), Rows(std::min(c.toRows, c.windowRows)));
    // The rows of the old mode below the new screen are blank.
    for (int row = c.toRows; row < c.windowRows; ++row)
      EXPECT_EQ(output->windowRow(row), std::string(kColumns, ' ')) << row;
  }
}

TEST_F(TerminalPainterTest, ANewWindowSizeOrATakeOverRepaintsEveryRow) {
  start({25, kColumns});
  numberRows();
  present();
  // The second present sends nothing, which shows that the full repaint below is caused by
  // windowResized and not by leftover damage.
  present();
  EXPECT_TRUE(output->rowsSent().empty());
  painter->windowResized({25, kColumns});  // a continue after a stop gives the same size
  const std::vector<std::string> calls = present();
  EXPECT_TRUE(Has(calls, "clear"));
  EXPECT_EQ(output->rowsSent(), Rows(25));
}

TEST_F(TerminalPainterTest, OnlyDamagedRowsAreSent) {
  start({25, kColumns});
  numberRows();
  present();
  EXPECT_EQ(output->rowsSent(), Rows(25));

  present();
  EXPECT_TRUE(output->rowsSent().empty()) << "nothing changed";

  screen.locate(7, 1);
  screen.print("x");
  std::vector<std::string> calls = present();
  EXPECT_EQ(output->rowsSent(), std::vector<int>{6});
  EXPECT_FALSE(Has(calls, "clear"));
  EXPECT_EQ(output->windowRow(6).substr(0, 7), "xine 7 ");

  // The rows are damaged in the order 20, 3 but are expected in window order, 2 then 19.
  screen.setCellAttr(20, 5, 0x1F);
  screen.setCellAttr(3, 5, 0x1F);
  present();
  EXPECT_EQ(output->rowsSent(), (std::vector<int>{2, 19}));
}

TEST_F(TerminalPainterTest, OnlyDamagedRowsAreSentThroughAViewport) {
  screen.setRows(43);
  start({25, kColumns});
  numberRows();  // the cursor ends on row 43: rows 19-43 are shown
  present();
  screen.setCellAttr(30, 1, 0x1F);
  present();
  EXPECT_EQ(output->rowsSent(), std::vector<int>{30 - 19});
  // Changing an attribute does not move the cursor, so the view stays at rows 19-43 and row 5 has
  // no window row to be sent to.
  screen.setCellAttr(5, 1, 0x1F);  // out of view
  present();
  EXPECT_TRUE(output->rowsSent().empty());
}

TEST_F(TerminalPainterTest, TheViewFollowsTheCursorAsTextIsWritten) {
  struct Case {
    int screenRows;
    int windowRows;
  };
  for (const Case c : {Case{43, 25}, Case{50, 25}, Case{50, 43}, Case{43, 30}}) {
    SCOPED_TRACE(std::to_string(c.screenRows) + " rows in a window of " + std::to_string(c.windowRows));
    screen.setRows(c.screenRows);
    screen.showCursor(true);
    start({c.windowRows, kColumns});
    present();
    for (int row = 1; row <= c.screenRows; ++row) {
      writeLine(row);
      present();
      // The top stays at 1 until the cursor passes the window's last row, then moves just far
      // enough to show it. With 25 window rows, row 25 gives top 1, row 26 gives 2 and row 43
      // gives 19.
      const int top = std::max(1, row - c.windowRows + 1);
      ASSERT_TRUE(windowRowShowsLine(0, top)) << "after line " << row << ": " << output->windowRow(0);
      ASSERT_TRUE(windowRowShowsLine(row - top, row)) << row;
      ASSERT_EQ(output->cursorRow(), row - top);
      // The cursor stands right after the text, so its column counted from 0 equals the text's
      // length.
      ASSERT_EQ(output->cursorCol(), static_cast<int>(("line " + std::to_string(row)).size()));
    }
    // Back to the top by the program: the window goes with it.
    screen.locate(2, 1);
    present();
    // The view moves up no further than it must: the cursor's row 2 becomes the top, not row 1.
    EXPECT_TRUE(windowRowShowsLine(0, 2));
  }
}

TEST_F(TerminalPainterTest, AScrollOfTheUsersStaysUntilTheProgramWritesAgain) {
  screen.setRows(43);
  screen.showCursor(true);
  start({25, kColumns});
  numberRows();
  present();
  painter->scrollTo(1);
  std::vector<std::string> calls = present();
  EXPECT_TRUE(windowRowShowsLine(0, 1));
  EXPECT_EQ(output->rowsSent(), Rows(25));
  EXPECT_TRUE(Has(calls, "hide cursor")) << "the cursor on row 43 is out of view";
  present();
  EXPECT_TRUE(windowRowShowsLine(0, 1)) << "a present without output keeps the user's scroll";
  // Row 43 already holds this text, yet writing it again ends the user's scroll: it is the output
  // that counts, not a change in the cells. The view returns to 43 - 25 + 1 = 19.
  writeLine(43);
  calls = present();
  EXPECT_TRUE(windowRowShowsLine(0, 19));
  EXPECT_TRUE(Has(calls, "show cursor"));
}

TEST_F(TerminalPainterTest, TheWheelScrollsThreeRows) {
  screen.setRows(43);
  start({25, kColumns});
  numberRows();
  screen.locate(1, 1);
  present();
  // ScrollForInput works out the new view, scrollTo hands its top to the painter, and the next
  // present draws it. The top goes from 1 to 4 and back to 1.
  const std::optional<Viewport> down = ScrollForInput(painter->viewport(screen), {TerminalInput::WheelDown});
  ASSERT_TRUE(down);
  painter->scrollTo(down->top);
  present();
  EXPECT_TRUE(windowRowShowsLine(0, 4));
  EXPECT_EQ(output->rowsSent(), Rows(25));
  const std::optional<Viewport> up = ScrollForInput(painter->viewport(screen), {TerminalInput::WheelUp});
  ASSERT_TRUE(up);
  painter->scrollTo(up->top);
  present();
  EXPECT_TRUE(windowRowShowsLine(0, 1));
}

TEST_F(TerminalPainterTest, TheCursorShapeFollowsItsScanLines) {
  struct Case {
    int startLine;
    const char* shape;
  };
  const Case cases[] = {
      {0, "shape block"}, {3, "shape block"}, {5, "shape block"}, {6, "shape underline"}, {7, "shape underline"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startLine);
    // A new painter has sent no shape yet. Without it, 3 and 5 would send nothing, being the same
    // block as the case before.
    start({25, kColumns});
    screen.showCursor(true);
    screen.setCursorShape(c.startLine, 7);
    const std::vector<std::string> calls = present();
    // Guards the index below: with fewer than two calls, size() - 2 would wrap round to a huge
    // number.
    ASSERT_GE(calls.size(), 2u);
    // Told after the cursor is shown, in the update that shows it.
    EXPECT_EQ(calls[calls.size() - 2], c.shape);
    EXPECT_EQ(calls.back(), "flush");
    // The shape is at end() - 2, so the show call must come before that. A missing one gives end()
    // and fails.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "show cursor"), calls.end() - 2);
    EXPECT_FALSE(Has(present(), c.shape)) << "sent once";
    painter->leave();
  }
}

TEST_F(TerminalPainterTest, TheCursorShapeIsSentOnlyToAShownCursorOnATerminalThatTakesIt) {
  start({25, kColumns});
  screen.setCursorShape(3, 7);
  EXPECT_FALSE(Has(present(), "shape block")) << "hidden";
  // The shape set while the cursor was hidden is held back, not lost: it goes out once the cursor
  // is shown.
  screen.showCursor(true);
  EXPECT_TRUE(Has(present(), "shape block"));
  screen.setCursorShape(7, 7);
  EXPECT_TRUE(Has(present(), "shape underline"));
  output->forgetCalls();
  painter->leave();
  EXPECT_EQ(output->calls(), std::vector<std::string>{"shape default"});

  // The screen still has a shown cursor with an underline shape, so the missing ability alone
  // explains the silence. Having sent no shape, leave has none to reset.
  start({25, kColumns}, TerminalAbilities{false, true, true, true});
  EXPECT_FALSE(Has(present(), "shape underline"));
  output->forgetCalls();
  painter->leave();
  EXPECT_TRUE(output->calls().empty());
}

TEST_F(TerminalPainterTest, TheMouseIsReportedOnlyWhileThereIsSomethingToScroll) {
  start({25, kColumns});
  EXPECT_FALSE(Has(present(), "mouse on"));
  // The height change blanks the grid, so the 18 rows that do not fit hold nothing worth scrolling
  // to.
  screen.setRows(43);
  EXPECT_FALSE(Has(present(), "mouse on")) << "the rows out of the window are blank";
  numberRows();
  std::vector<std::string> calls = present();
  EXPECT_TRUE(Has(calls, "mouse on"));
  EXPECT_FALSE(Has(present(), "mouse on")) << "sent once";
  screen.setRows(25);
  EXPECT_TRUE(Has(present(), "mouse off"));
  // The mouse is turned on again here so that leave has something to turn off.
  screen.setRows(50);
  numberRows();
  present();
  output->forgetCalls();
  painter->leave();
  EXPECT_TRUE(Has(output->calls(), "mouse off"));

  // The screen still has 50 numbered rows, enough to scroll, so only the missing mouse ability
  // keeps the call away.
  start({25, kColumns}, TerminalAbilities{true, false, true, true});
  EXPECT_FALSE(Has(present(), "mouse on"));
}

TEST_F(TerminalPainterTest, AWindowWiderThanTheScreenShowsMarkersBesideIt) {
  screen.setRows(43);
  numberRows();
  start({25, 90});
  screen.locate(1, 1);
  present();
  // The window has 90 - 80 = 10 columns beside the screen. Nothing lies above row 1, so the top
  // marker's place is blank.
  EXPECT_EQ(output->windowRow(0).substr(kColumns), std::string(10, ' '));
  EXPECT_EQ(output->windowRow(24).substr(kColumns), "v PgDn    ");
  // From top 10 the window shows rows 10-34 of 43, with rows hidden both above and below, so both
  // markers appear.
  painter->scrollTo(10);
  present();
  EXPECT_EQ(output->windowRow(0).substr(kColumns), "^ PgUp    ");
  EXPECT_EQ(output->windowRow(24).substr(kColumns), "v PgDn    ");

  start({25, 84});  // room for four characters
  present();
  // The marker is cut to the 84 - 80 = 4 columns there are.
  EXPECT_EQ(output->windowRow(24).substr(kColumns), "v Pg");
}

TEST_F(TerminalPainterTest, AWindowOfTheScreensWidthTellsTheRowsInItsTitle) {
  // A window exactly 80 columns wide has no room for markers beside the screen, so the title
  // carries the message instead.
  start({25, kColumns});
  EXPECT_FALSE(Has(present(), "save title"));
  screen.setRows(43);
  numberRows();
  screen.locate(1, 1);
  std::vector<std::string> calls = present();
  EXPECT_TRUE(Has(calls, "save title"));
  EXPECT_TRUE(Has(calls, "title Rows 1-25 of 43, PgDn for more"));
  EXPECT_FALSE(Has(present(), "title Rows 1-25 of 43, PgDn for more")) << "sent once";
  screen.setRows(25);
  calls = present();
  EXPECT_TRUE(Has(calls, "restore title")) << "nothing to say: the terminal's own title is back";
  EXPECT_FALSE(
      std::any_of(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("title"); }));
}

// The program's title stays; what the viewport says follows it. The terminal's own
// title is saved before the first and put back at the end.
TEST_F(TerminalPainterTest, TheProgramsTitleIsSentOnceAndTheOldOnePutBack) {
  // The screen is one row taller than this window, but its rows are still blank, so the first
  // title goes out without a range of rows.
  start({24, kColumns});
  painter->setTitle("cardlan - CARD_LAN.DAT in ~/golf");
  std::vector<std::string> calls = present();
  const auto saved = std::find(calls.begin(), calls.end(), "save title");
  const auto titled = std::find(calls.begin(), calls.end(), "title cardlan - CARD_LAN.DAT in ~/golf");
  ASSERT_NE(titled, calls.end());
  EXPECT_TRUE(saved < titled);
  EXPECT_FALSE(Has(present(), "title cardlan - CARD_LAN.DAT in ~/golf")) << "sent once";
  numberRows();  // no row blank: the window follows the cursor to row 25
  // The cursor on row 25 puts the top at 25 - 24 + 1 = 2, and the range is appended to the
  // program's own title.
  EXPECT_TRUE(Has(present(), "title cardlan - CARD_LAN.DAT in ~/golf - Rows 2-25 of 25, PgUp for more"));
  output->forgetCalls();
  painter->leave();
  EXPECT_TRUE(Has(output->calls(), "restore title"));
  // leave gave the old title back, so the next present has to save it again before setting its
  // own.
  calls = present();  // taken over again after a stop
  EXPECT_TRUE(Has(calls, "save title"));

  // All 25 rows fit and the cursor was not shown, so leave has no mouse or shape to undo either,
  // and its list of calls is empty.
  start({25, kColumns}, TerminalAbilities{true, true, false, true});
  painter->setTitle("cardlan - CARD_LAN.DAT in ~/golf");
  calls = present();
  EXPECT_FALSE(Has(calls, "save title"));
  output->forgetCalls();
  painter->leave();
  EXPECT_TRUE(output->calls().empty());
}

// A 25-row screen in a window of 24: the row left out is a blank last row, else a blank
// first row; else the window follows the cursor and the title says what is out of it.
TEST_F(TerminalPainterTest, AWindowOneRowShortLeavesOutABlankRow) {
  struct Case {
    const char* what;
    bool firstRowBlank;
    bool lastRowBlank;
    int cursorRow;
    bool cursorShown;
    int topShown;
    const char* title;  // nullptr: no title sent
  };
  // A shown cursor outranks a blank row: on row 25 it moves the view down even though that row is
  // blank, while a hidden one there leaves the view at the top. With both end rows blank, the last
  // is the one left out.
  const Case cases[] = {
      {"blank last row", false, true, 10, true, 1, nullptr},
      {"both blank", true, true, 10, true, 1, nullptr},
      {"blank first row", true, false, 10, true, 2, nullptr},
      {"a prompt on the blank last row", false, true, 25, true, 2, "title Rows 2-25 of 25, PgUp for more"},
      {"a hidden cursor on the blank last row", false, true, 25, false, 1, nullptr},
      {"nothing blank, cursor at the top", false, false, 3, true, 1, "title Rows 1-24 of 25, PgDn for more"},
      {"nothing blank, cursor at the foot", false, false, 25, false, 2, "title Rows 2-25 of 25, PgUp for more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one screen, so the test relies on this to blank the rows the case before has
    // written.
    screen.setRows(25);
    for (int row = 2; row <= 24; ++row) writeLine(row);
    if (!c.firstRowBlank) writeLine(1);
    if (!c.lastRowBlank) writeLine(25);
    screen.setColor(7, 1);  // a coloured blank is blank too
    screen.locate(c.cursorRow, 1);
    screen.showCursor(c.cursorShown);
    start({24, kColumns});
    const std::vector<std::string> calls = present();
    EXPECT_EQ(output->rowsSent(), Rows(24));
    for (int w = 0; w < 24; ++w) {
      const int row = c.topShown + w;
      const bool blank = (row == 1 && c.firstRowBlank) || (row == 25 && c.lastRowBlank);
      // A blank row has no "line N" text to look for.
      if (blank) continue;
      EXPECT_TRUE(windowRowShowsLine(w, row)) << "window row " << w << ": " << output->windowRow(w);
    }
    const bool titled =
        std::any_of(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("title "); });
    if (c.title == nullptr) {
      EXPECT_FALSE(titled);
    } else {
      EXPECT_TRUE(Has(calls, c.title));
    }
    // A hidden cursor has no expected position, so its row is compared with itself.
    EXPECT_EQ(output->cursorRow(), c.cursorShown ? c.cursorRow - c.topShown : output->cursorRow());
  }
}

TEST_F(TerminalPainterTest, ASmallWindowShowsANoticeUntilItIsLargeEnough) {
  // The output is given 25 rows and the painter is told 20, so the later resize to 24 still fits
  // the recorded window.
  output.emplace(WindowSize{25, kColumns});
  painter.emplace(*output, kEverything, WindowSize{20, kColumns}, screen);
  numberRows();
  std::vector<std::string> calls = present();
  EXPECT_TRUE(output->rowsSent().empty());
  // The numbers are the row and column, counted from 0, that centre the text: three lines in 20
  // rows start at row 8, and 34 characters in 80 columns start at column 23.
  EXPECT_TRUE(Has(calls, "text 8 23 Please enlarge the window to 80x24"));
  EXPECT_TRUE(Has(calls, "text 9 31 (it is 80x20 now)"));
  EXPECT_TRUE(Has(calls, "text 10 28 or press Ctrl+C to quit"));
  EXPECT_TRUE(Has(calls, "hide cursor"));
  calls = present();
  EXPECT_EQ(calls, std::vector<std::string>{"flush"}) << "the notice is drawn once";
  painter->windowResized({24, kColumns});
  present();
  EXPECT_EQ(output->rowsSent(), Rows(24));
  EXPECT_TRUE(windowRowShowsLine(23, 25)) << "the cursor on row 25 is followed";
}

// However small the window, the notice stays inside it and says how to leave while a
// line of it fits.
TEST_F(TerminalPainterTest, TheNoticeFitsEveryWindowSize) {
  struct Case {
    WindowSize window;
    std::vector<std::string> lines;
  };
  // When space runs out, the line giving the present size goes first. If the long wording, wrapped
  // to the width, still needs too many rows, the short one is used: at 20 columns it takes four
  // rows, so a window of three gets "Needs 80x24". Below that, lines and then characters are cut,
  // down to a single N.
  const Case cases[] = {
      {{23, 80}, {"Please enlarge the window to 80x24", "(it is 80x23 now)", "or press Ctrl+C to quit"}},
      {{4, 20}, {"Please enlarge the", "window to 80x24", "or press Ctrl+C to", "quit"}},
      {{3, 20}, {"Needs 80x24", "Ctrl+C quits"}},
      {{2, 40}, {"Please enlarge the window to 80x24", "or press Ctrl+C to quit"}},
      {{2, 12}, {"Needs 80x24", "Ctrl+C quits"}},
      {{1, 12}, {"Needs 80x24"}},
      {{4, 6}, {"Needs", "80x24", "Ctrl+C", "quits"}},
      {{1, 1}, {"N"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window.cols) + "x" + std::to_string(c.window.rows));
    output.emplace(c.window);
    painter.emplace(*output, kEverything, c.window, screen);
    std::vector<std::string> texts;
    for (const std::string& call : present()) {
      if (!call.starts_with("text ")) continue;
      // A recorded text call reads "text row col words". The prefix is dropped, the two numbers
      // are read, and the rest of the line is taken whole because the words contain spaces.
      std::istringstream fields(call.substr(5));
      int row = 0, col = 0;
      std::string text;
      fields >> row >> col;
      std::getline(fields >> std::ws, text);
      EXPECT_GE(row, 0);
      EXPECT_LT(row, c.window.rows);
      EXPECT_LE(col + static_cast<int>(text.size()), c.window.cols) << text;
      texts.push_back(text);
    }
    EXPECT_EQ(texts, c.lines);
  }
}

}  // namespace
}  // namespace platform
