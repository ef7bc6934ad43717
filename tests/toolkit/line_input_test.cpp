// The line input: editing keys within the line, and an echo that stays in its room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "platform/keys.h"
#include "toolkit/integer_answer.h"
#include "toolkit/toolkit.h"

namespace {

namespace key = platform::key;
using platform::HeadlessConsole;

// A control key sends its letter's place in the alphabet, and U is the 21st letter.
constexpr int kCtrlU = 21;

// One step of a key script: text typed, or one key.
struct Step {
  // The text decides the kind of step: k counts only while the text is empty.
  std::string text;
  int k = 0;
};
Step T(std::string text) { return {std::move(text), 0}; }
Step K(int k) { return {"", k}; }

void Script(HeadlessConsole& con, const std::vector<Step>& steps) {
  for (const auto& step : steps) {
    // Because empty text marks a key step, T("") would send key 0 and not type nothing.
    if (step.text.empty()) {
      con.keys({step.k});
    } else {
      con.type(step.text);
    }
  }
}

TEST(ReadLine, EditsAtTheCursorLikeALineEditor) {
  struct Case {
    const char* what;
    std::vector<Step> keys;  // before Enter
    const char* line;
  };
  // For example, "abcd" with two Lefts puts the cursor between b and c, so Backspace takes the b
  // and leaves "acd". In the same place Ctrl+U takes "ab", and the X typed next gives "Xcd".
  const Case cases[] = {
      {"typing inserts at the cursor", {T("abc"), K(key::Left), K(key::Left), T("X")}, "aXbc"},
      {"Home and End", {T("abc"), K(key::Home), T("X"), K(key::End), T("Y")}, "XabcY"},
      {"Backspace erases before the cursor", {T("abcd"), K(key::Left), K(key::Left), K(key::Backspace)}, "acd"},
      {"Del erases at the cursor", {T("abcd"), K(key::Home), K(key::Del), K(key::Right), K(key::Del)}, "bd"},
      {"Del at the end does nothing", {T("ab"), K(key::Del)}, "ab"},
      {"Ctrl+U erases all before the cursor", {T("abcd"), K(key::Left), K(key::Left), K(kCtrlU), T("X")}, "Xcd"},
      {"the cursor stays within the line",
       {T("ab"), K(key::Left), K(key::Left), K(key::Left), K(key::Backspace), K(key::End), K(key::Right), K(key::Right),
        T("c")},
       "abc"},
      {"Esc clears the line", {T("abc"), K(key::Left), K(key::Esc), T("z")}, "z"},
      {"other extended keys are ignored", {T("ab"), K(key::Up), K(key::PgDn), K(-59), T("c")}, "abc"},
  };
  for (const auto& c : cases) {
    HeadlessConsole con;
    auto& s = con.screen();
    s.locate(3, 1);
    s.print("Partner: x");  // the echo starts at column 11, over the x
    s.locate(3, 11);
    Script(con, c.keys);
    std::string line = c.line;
    con.keys({key::Enter});
    std::string got = toolkit::ReadLine(con);
    EXPECT_EQ(got, line) << c.what;
    // Index 10 is column 11, where the echo starts. The five blanks compared after the line catch
    // characters left behind when an edit made it shorter.
    EXPECT_EQ(s.rowText(3).substr(10, line.size() + 5), line + std::string(5, ' ')) << c.what;
    EXPECT_EQ(s.rowText(3).substr(0, 9), "Partner: ") << c.what;
    // Enter moves the cursor from row 3 to the start of the next row's turn, which shows the line
    // was really ended.
    EXPECT_EQ(s.cursorRow(), 4) << c.what;
  }
}

// The screen and cursor as a script leaves them before Enter.
TEST(ReadLine, CursorFollowsTheEdits) {
  struct Case {
    std::vector<Step> keys;
    const char* echo;
    int cursorCol;  // the answer starts at column 5
  };
  // The blanks at the end of an echo are cells that an erase has to wipe. With "hello", Left and
  // Ctrl+U, the four letters before the cursor go, the o moves to column 5 and four blanks follow
  // it.
  const Case cases[] = {
      {{T("ac"), K(key::Left), T("b")}, "abc ", 7},
      {{T("hello"), K(key::Left), K(key::Left)}, "hello", 8},
      {{T("hello"), K(key::Home), K(key::Right)}, "hello", 6},
      {{T("hello"), K(key::Home), K(key::Del)}, "ello ", 5},
      {{T("hello"), K(key::Left), K(kCtrlU)}, "o    ", 5},
      {{T("hello"), K(key::Left), K(key::Left), K(key::Backspace)}, "helo ", 7},
  };
  for (const auto& c : cases) {
    HeadlessConsole con;
    con.screen().locate(2, 5);
    Script(con, c.keys);
    // No Enter is scripted, so the reader runs out of keys and throws; that leaves the screen just
    // as the last edit made it.
    EXPECT_THROW(toolkit::ReadLine(con), platform::ScriptExhausted);
    EXPECT_EQ(con.screen().rowText(2).substr(4, std::string(c.echo).size()), c.echo) << c.echo;
    EXPECT_EQ(con.screen().cursorCol(), c.cursorCol) << c.echo;
    EXPECT_EQ(con.screen().cursorRow(), 2) << c.echo;
  }
}

// Every character beyond the room or the stored width beeps and is not taken.
TEST(ReadLine, EchoStaysInItsRoomAndWhatIsBeyondIsNotTaken) {
  struct Case {
    const char* what;
    int startCol, lastColumn;
    std::size_t typed;
    std::size_t taken;
    int maxLength = 255;
  };
  // The room is lastColumn - startCol + 1: columns 70 to 80 take 11 characters and 18 to 40 take
  // 23. A start at 41 with a last column of 40 leaves none, and in the last case the stored width
  // of 18 is the tighter limit.
  const Case cases[] = {
      {"up to the row's end", 70, platform::kColumns, 30, 11}, {"up to the next prompt", 18, 40, 5000, 23},
      {"a line that fits is taken whole", 18, 40, 23, 23},     {"no room at all", 41, 40, 3, 0},
      {"up to the stored width", 18, 40, 20, 18, 18},
  };
  for (const auto& c : cases) {
    HeadlessConsole con;
    auto& s = con.screen();
    for (int r = 1; r <= 25; ++r) {
      s.locate(r, 1);
      // Row 25 gets 79 characters because filling its last cell could scroll the screen and spoil
      // the background.
      s.print(std::string(r == 25 ? 79 : 80, '.'));
    }
    std::string typed;
    for (std::size_t i = 0; i < c.typed; ++i) typed.push_back(static_cast<char>('a' + i % 26));
    // On row 24 the line end can still move down to row 25 without scrolling, so any scroll seen
    // below would come from the echo.
    s.locate(24, c.startCol);
    con.line(typed);
    EXPECT_EQ(toolkit::ReadLine(con, c.maxLength, c.lastColumn), typed.substr(0, c.taken)) << c.what;
    // Each refused character beeps once, so 5000 typed into 23 columns gives 4977 beeps.
    EXPECT_EQ(con.beeps(), static_cast<int>(c.typed - c.taken)) << c.what;
    EXPECT_EQ(s.rowText(24).substr(static_cast<std::size_t>(c.startCol - 1), c.taken), typed.substr(0, c.taken))
        << c.what;
    int after = c.startCol + static_cast<int>(c.taken);
    // An echo that reaches column 80 makes this 81 (70 + 11), and then there is nothing to its
    // right to compare.
    if (after <= 80) {
      EXPECT_EQ(s.rowText(24).substr(static_cast<std::size_t>(after - 1)),
                std::string(static_cast<std::size_t>(81 - after), '.'))
          << c.what;
    }
    EXPECT_EQ(s.rowText(23), std::string(80, '.')) << c.what;  // nothing scrolled
    EXPECT_EQ(s.rowText(25).substr(0, 79), std::string(79, '.')) << c.what;
    EXPECT_EQ(s.cursorRow(), 25) << c.what;
  }
}

TEST(ReadLine, EditingAtTheEndOfAFullRoom) {
  HeadlessConsole con;
  auto& s = con.screen();
  s.locate(1, 76);
  // Five columns of room: the sixth character is not taken; editing still works there.
  con.type("abcdef").keys({key::Left, key::Backspace}).type("X").keys({key::End}).type("Y").keys({key::Enter});
  // Left and Backspace take the d out of "abcde", X fills the gap before the e, and the room is
  // full again, so the Y typed after End is refused.
  EXPECT_EQ(toolkit::ReadLine(con), "abcXe");
  EXPECT_EQ(s.rowText(1).substr(75), "abcXe");
  EXPECT_EQ(s.rowText(2), std::string(80, ' '));
}

TEST(InputNumber, PromptAndAnswerStayOnTheirRow) {
  HeadlessConsole con;
  con.line(std::string(3000, '7')).line("12");
  // These keys are left over for the second read below: Home puts the 3 in front of "12", giving
  // "312".
  con.type("12").keys({key::Home}).type("3").keys({key::Enter});
  auto& s = con.screen();
  s.locate(21, 2);
  s.print("x");
  s.locate(25, 1);
  s.print("bottom");
  s.locate(21, 45);
  // 3000 digits do not fit a 16-bit number: asked again in place, nothing scrolled.
  EXPECT_EQ(toolkit::InputInteger(con, "Total Putts: ", {}, 77), 12);
  // The 33 cells are columns 45 to 77, the whole room given to prompt and answer: 15 characters of
  // text and 18 blanks where the refused digits had been echoed.
  EXPECT_EQ(s.rowText(21).substr(44, 33), "Total Putts: 12" + std::string(18, ' '));
  EXPECT_EQ(s.rowText(21).substr(0, 2), " x");
  EXPECT_EQ(s.rowText(25).substr(0, 6), "bottom");
  EXPECT_EQ(toolkit::InputNumber(con, "? "), "312");
}

}  // namespace
