// Esc on an empty answer backs out of every list and form from the menu: nothing is
// written and nothing is left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/keys.h"
#include "shell/shell.h"
#include "shell_files.h"
#include "support/headless_fixture.h"

namespace {

namespace key = platform::key;
using platform::HeadlessConsole;

// Keys are held as a function and not as a ready console because each case is played twice, on two
// separate consoles.
struct BackOutCase {
  const char* where;
  std::function<void(HeadlessConsole&)> keys;  // from the menu to the answer Esc is typed at
  bool asks;                                   // answers were typed: Esc asks first, y leaves
};

void FiveScores(HeadlessConsole& con) {
  for (const char* score : {"90", "95", "88", "85", "100"}) con.line(score);
}

// Each script ends with the wanted answer still empty, so the Esc the test adds lands on an empty
// line. Picking from a list does not count as an answer: the game date comes after a course was
// chosen, and still Esc leaves without asking.
const BackOutCase kCases[] = {
    {"the game's course list", [](auto& con) { con.keys({'1'}); }, false},
    {"the game date", [](auto& con) { con.keys({'1'}).line("1"); }, false},
    {"a hole's strokes",
     [](auto& con) {
       con.keys({'1'}).line("1").line("06/05/95").line("ann").line("25").line("10").line("18").line("4");
     },
     true},
    {"which nine", [](auto& con) { con.keys({'1'}).line("1").line("06/05/95").line("").line("").line("").line("9"); },
     true},
    {"the course name", [](auto& con) { con.keys({'2'}); }, false},
    {"the course's state", [](auto& con) { con.keys({'2'}).line("new course").line("town"); }, true},
    {"the review by course", [](auto& con) { con.keys({'3'}); }, false},
    {"the review by score", [](auto& con) { con.keys({'4'}); }, false},
    {"the game deletion list", [](auto& con) { con.keys({'6'}); }, false},
    {"the course deletion list", [](auto& con) { con.keys({'7'}); }, false},
    {"the print list", [](auto& con) { con.keys({'p'}); }, false},
    {"the printer port", [](auto& con) { con.keys({'p'}).line("1"); }, false},
    {"the printer check", [](auto& con) { con.keys({'p'}).line("1").line("1"); }, false},
    {"the first score", [](auto& con) { con.keys({'h'}); }, false},
    {"the scores' confirmation",
     [](auto& con) {
       con.keys({'h'});
       FiveScores(con);
     },
     true},
    {"the handicap course name",
     [](auto& con) {
       con.keys({'h'});
       FiveScores(con);
       con.keys({'y'});
     },
     true},
};

class BackOutTest : public testing_support::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    writeFile("CARD_LAN.DAT", shell_test::GameFileBytes(5));
    writeFile("COURSE.DAT", shell_test::CourseFileBytes(2));
    // Rereading the data files leaves a PLAYER.DAT behind when there is none, so an empty one is
    // put there first; otherwise a new file could turn up in the comparison.
    writeFile("PLAYER.DAT", {});
  }
  // Names and whole contents together, so comparing two of these maps shows a file added, removed
  // or changed in a single byte.
  std::map<std::string, std::vector<std::uint8_t>> files() const {
    std::map<std::string, std::vector<std::uint8_t>> all;
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
      all[entry.path().filename().string()] = fileBytes(entry.path().filename().string());
    return all;
  }
};

// Each case runs once to the end, to check exit code, script and files, and once stopped right
// after Esc, to look at the screen it leads to.
TEST_F(BackOutTest, EscOnAnEmptyAnswerLeavesEveryListAndFormWithNothingWritten) {
  const auto before = files();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.where);
    HeadlessConsole console;
    c.keys(console);
    console.keys({key::Esc});
    if (c.asks) console.keys({'y'});
    // At the menu q quits with 0. Had Esc stayed in the form, q would be typed there and the
    // script would run out, which throws instead of returning.
    console.keys({'q'});
    EXPECT_EQ(shell::RunCardlan(console, ""), 0);
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(files(), before);

    // Where that Esc leads: the question, or the menu at once.
    HeadlessConsole stopped;
    c.keys(stopped);
    stopped.keys({key::Esc});
    EXPECT_THROW(shell::RunCardlan(stopped, ""), platform::ScriptExhausted);
    EXPECT_EQ(stopped.screen().rowText(12).find("Leave without saving? [y/N]") != std::string::npos, c.asks);
    // Index 3 for 13 characters is columns 4 to 16, where the menu has its game count; a case that
    // asks must not show it yet.
    EXPECT_EQ(stopped.screen().rowText(7).substr(3, 13) == "Game Records:", !c.asks);
  }
}

// A form with answers asks first, in a box over the form; N goes back to the answer being
// typed with the form as it was.
TEST_F(BackOutTest, AFormWithAnswersAsksAndNGoesBackToTheAnswer) {
  con.keys({'2'}).line("new course").line("town").keys({key::Esc});
  EXPECT_THROW(shell::RunCardlan(con, ""), platform::ScriptExhausted);
  const std::string question = "Leave without saving? [y/N] ";
  // The question has 28 characters, so it starts at column 41 - 29 / 2 = 27 and ends at 54, with
  // 26 columns free on either side of an 80-column row.
  EXPECT_EQ(text(12, 41 - (static_cast<int>(question.size()) + 1) / 2, static_cast<int>(question.size())), question);
  EXPECT_EQ(picture(11, 24, 1), "╔");
  EXPECT_EQ(attr(12, 30), platform::MakeAttr(15, 4));

  HeadlessConsole typedThrough;
  typedThrough.keys({'2'}).line("new course").line("town").type("i");
  EXPECT_THROW(shell::RunCardlan(typedThrough, ""), platform::ScriptExhausted);
  con = HeadlessConsole();
  // The i is typed without Enter, so it stays in the open line and shows that n gave the cursor
  // back to that answer.
  con.keys({'2'}).line("new course").line("town").keys({key::Esc, 'n'}).type("i");
  EXPECT_THROW(shell::RunCardlan(con, ""), platform::ScriptExhausted);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(con.screen().rowText(row), typedThrough.screen().rowText(row)) << row;
  EXPECT_EQ(con.screen().cursorCol(), typedThrough.screen().cursorCol());
}

// Esc on a line with text clears the line, and the form goes on.
TEST_F(BackOutTest, EscOnALineWithTextClearsIt) {
  // Old and new name are equally long: if the first Esc left the text standing, columns 5 to 25
  // would show the old name. The second Esc falls on the next, empty answer.
  con.keys({'2'}).type("old name").keys({key::Esc}).line("new name").keys({key::Esc});
  EXPECT_THROW(shell::RunCardlan(con, ""), platform::ScriptExhausted);
  EXPECT_EQ(text(5, 5, 21), "Course Name: new name");
  EXPECT_EQ(text(12, 27, 27), "Leave without saving? [y/N]") << "the name was typed: Esc asks";
}

}  // namespace
