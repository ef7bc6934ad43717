/*
 * Runs the whole program through shell::RunCardlan on data files written to a test folder, then
 * checks the screen, the files and the way the run ended. A run ends in one of three ways:
 * quitting returns 0, a script that runs out throws ScriptExhausted with the screen left as it
 * was, and a refused start throws RunRefused. Files must be in place before the run, since
 * start-up looks for them. Tests that run the program several times replace the console each time,
 * so that no keys or screen text carry over.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/keys.h"
#include "platform/run_refused.h"
#include "shell/shell.h"
#include "shell_files.h"
#include "support/headless_fixture.h"
#include "support/scoped_environment.h"
#include "toolkit/toolkit.h"

namespace {

using platform::MakeAttr;
using platform::ScriptExhausted;
namespace key = platform::key;
using shell_test::CourseFileBytes;
using shell_test::GameFileBytes;

class RunCardlanTest : public testing_support::DataFolderTest {
 protected:
  // Runs the program until the key script runs out, leaving the screen as it was then.
  void runUntilScriptEnds(std::string_view commandLine = "") {
    EXPECT_THROW(shell::RunCardlan(con, commandLine), ScriptExhausted);
  }
  // Gives the first column of a line centred on the 80-column screen. Twelve characters start at
  // 41 - 6 = 35. Seven start at 41 - 4 = 37 and end at 43, with column 40 in the middle.
  int column(const std::string& centred) const { return 41 - (static_cast<int>(centred.size()) + 1) / 2; }
};

TEST_F(RunCardlanTest, FirstRunLeavesThreeEmptyFilesAndQuitClearsTheScreen) {
  con.keys({'q'});
  EXPECT_EQ(shell::RunCardlan(con, ""), 0);
  for (const char* name : {"CARD_LAN.DAT", "COURSE.DAT", "PLAYER.DAT"}) {
    ASSERT_TRUE(fileExists(name)) << name;
    EXPECT_EQ(fileBytes(name).size(), 0u) << name;
  }
  // Exactly three entries means that the run leaves no working file of its own behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 3);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(text(row, 1, 80), std::string(80, ' '));
  EXPECT_EQ(attr(12, 40), MakeAttr(7, 0));
  EXPECT_FALSE(con.tickEnabled());
}

struct RefusalCase {
  const char* name;
  int key;
  // These counts decide the files written before the run. The numbers on the next line are the
  // rows and columns of the box's border, and each expected text carries its own screen row.
  int eighteenHoleGames, nineHoleGames, courses;
  int top, left, bottom, right;
  std::vector<std::pair<int, std::string>> lines;
};

// The blanks at the ends are part of the expected text. They bring every sentence line to 45
// characters, so all of them start in the same column, 41 - 23 = 18.
const std::vector<std::pair<int, std::string>> kGameFileFull = {{10, "CARD_LAN.DAT"},
                                                                {12, "The current datafile now contains 90 records."},
                                                                {14, "You must have Cardlan create a new datafile  "},
                                                                {15, "before you can add additional records. Please"},
                                                                {16, "refer to the instructions  for the details on"},
                                                                {17, "how to create an additional datafile.        "}};
// The 90 here is fixed text: the case with 91 courses expects the same words.
const std::vector<std::pair<int, std::string>> kCoursesFull = {{14, "You have created 90 Course Records"},
                                                               {15, "Cardlan v6.1 can't handle more than 90"}};

// The cases also fix which records count and which check wins. With 50 + 45 = 95 games and no
// course, the full-file box appears, not the one asking for a course, so the file's size is tested
// first. Nine-hole games fill the file like any others, but 20 of them do not help 4 eighteen-hole
// games reach the 5 needed for a handicap. A course alone does not make anything to review,
// summarize or print.
const RefusalCase kRefusals[] = {
    {"game without course",
     '1',
     0,
     0,
     0,
     9,
     15,
     14,
     65,
     {{10, "You must create at least one (1) Course Record"},
      {11, "before you can add any Game  Records.   Choose"},
      {12, "2nd Option at the Menu to add a Course Record."},
      {14, "[ Hit any Key to return to Menu ]"}}},
    {"game file full", '1', 0, 90, 1, 9, 15, 18, 65, kGameFileFull},
    {"game file beyond full", '1', 50, 45, 0, 9, 15, 18, 65, kGameFileFull},
    {"courses full", '2', 0, 0, 90, 13, 15, 16, 65, kCoursesFull},
    {"courses beyond full", '2', 0, 0, 91, 13, 15, 16, 65, kCoursesFull},
    {"review by course",
     '3',
     0,
     0,
     1,
     11,
     10,
     14,
     70,
     {{12, "You have not created any records to review"}, {13, "Choose Options [1] and [2] above to Add Records"}}},
    {"review by score",
     '4',
     0,
     0,
     1,
     12,
     10,
     15,
     70,
     {{13, "You have not created any records to review"}, {14, "Choose Options [1] and [2] above to Add Records"}}},
    {"summary",
     '5',
     0,
     0,
     1,
     13,
     10,
     16,
     70,
     {{14, "You have not created any records to summarize"}, {15, "Choose Options [1] and [2] above to Add Records"}}},
    {"delete game",
     '6',
     0,
     0,
     1,
     11,
     10,
     14,
     70,
     {{12, "You have not created any Game Records to delete"}, {13, "Choose Option [1] above to Add Game Records"}}},
    {"delete course",
     '7',
     3,
     0,
     0,
     10,
     10,
     13,
     70,
     {{11, "You have not created any Course Records to delete"},
      {12, "Choose Option [2] above to Add Course Records"}}},
    {"print",
     'p',
     0,
     0,
     1,
     13,
     10,
     16,
     70,
     {{14, "You have not created any Game Records to print"}, {15, "Choose Option [1] above to Add Game Records"}}},
    {"handicap",
     'h',
     4,
     20,
     1,
     13,
     13,
     17,
     67,
     {{14, "You must have at least 5 (18 hole) Game Records"},
      {15, "before Cardlan can do the analysis and compute "},
      {16, "an accurate Handicap Index for your game.      "}}},
};

TEST_F(RunCardlanTest, RefusalBoxesOverTheMenu) {
  for (const auto& c : kRefusals) {
    SCOPED_TRACE(c.name);
    // Both files are written again for every case, so the counts never depend on the case before.
    writeFile("CARD_LAN.DAT", GameFileBytes(c.eighteenHoleGames, c.nineHoleGames));
    writeFile("COURSE.DAT", CourseFileBytes(c.courses));
    con = platform::HeadlessConsole();
    // The choice is the only key, so the run stops while the refusal box waits to be dismissed and
    // the box is still on the screen.
    con.keys({c.key});
    runUntilScriptEnds();
    const auto& s = con.screen();
    EXPECT_EQ(picture(c.top, c.left, 1), "╔");
    EXPECT_EQ(picture(c.top, c.right, 1), "╗");
    EXPECT_EQ(picture(c.bottom, c.left, 1), "╚");
    EXPECT_EQ(picture(c.bottom, c.right, 1), "╝");
    // The high four bits of an attribute are the background colour. Zero is black, expected one
    // row below and one column right of the box's corner.
    EXPECT_EQ(s.cell(c.bottom + 1, c.right + 1).attr & 0xF0, 0);  // the shadow
    for (const auto& [row, line] : c.lines) {
      EXPECT_EQ(text(row, column(line), static_cast<int>(line.size())), line) << row;
      EXPECT_EQ(attr(row, column(line)), MakeAttr(15, 4)) << row;
    }
    EXPECT_EQ(text(4, 35, 12), "Cardlan v6.1");  // the menu stays behind the box
    EXPECT_TRUE(con.tickEnabled());
  }
}

// Counts just inside the limits let the screen run: the tick is stopped and no box shows.
TEST_F(RunCardlanTest, ChoicesAllowedAtTheLimits) {
  struct Case {
    int key;
    int eighteen, nine, courses;
  };
  // Each case sits on the allowed side of a limit: 89 games or 89 courses leave room for one more,
  // a single nine-hole game is enough to review even without a course, and five 18-hole games are
  // enough for the handicap.
  const Case cases[] = {{'1', 0, 89, 1}, {'2', 0, 0, 89}, {'3', 0, 1, 0}, {'h', 5, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.key));
    writeFile("CARD_LAN.DAT", GameFileBytes(c.eighteen, c.nine));
    writeFile("COURSE.DAT", CourseFileBytes(c.courses));
    con = platform::HeadlessConsole();
    con.keys({c.key});
    runUntilScriptEnds();
    EXPECT_FALSE(con.tickEnabled());
    // The title's place must hold something else, which shows that another screen has replaced the
    // menu.
    EXPECT_NE(text(4, 35, 12), "Cardlan v6.1");
  }
}

TEST_F(RunCardlanTest, ClockKeepsTickingBehindARefusal) {
  con.keys({'3'}).advance(1000);
  runUntilScriptEnds();
  // The tick writes on row 8, above the box, so the box's text must still be whole after the clock
  // has moved on.
  EXPECT_EQ(text(12, column("You have not created any records to review"), 10), "You have n");
  EXPECT_EQ(text(8, 60, 10), "9:05:08am ");
}

TEST_F(RunCardlanTest, RefusalReturnsToAFreshMenu) {
  // Each blank dismisses one box and the key after it is read by the menu. With no keys left at
  // the end, every key was taken and 'q' was reached.
  con.keys({'3', ' ', 'p', ' ', 'q'});
  EXPECT_EQ(shell::RunCardlan(con, ""), 0);
  EXPECT_EQ(con.keysLeft(), 0u);
}

TEST_F(RunCardlanTest, MenuCountsFollowTheFilesAfterAScreen) {
  con.keys({'2'}).line("oak meadows").line("springfield").line("il").line("36").line("36");
  // Eighteen pars, 36 for each nine, matching the two totals typed just before. A missing one
  // would make the next answer fall into the wrong field.
  for (const char* par : {"4", "4", "3", "5", "4", "4", "3", "5", "4", "4", "4", "3", "5", "4", "4", "3", "5", "4"})
    con.line(par);
  con.line("125").line("71").keys({' '});
  runUntilScriptEnds();
  // One course record is 128 bytes, so exactly one was saved. The menu's count must then be 1
  // without restarting the program.
  EXPECT_EQ(fileBytes("COURSE.DAT").size(), 128u);
  EXPECT_EQ(text(8, 4, 18), "Course Records: 1 ");
  EXPECT_TRUE(con.tickEnabled());
}

TEST_F(RunCardlanTest, GameFileNamedOnTheCommandLineIsFoundWhateverItsCase) {
  // A full file with a course present makes '1' open the full-file box, the place where the game
  // file's name can be read from the screen.
  writeFile("old.dat", GameFileBytes(0, 90));
  writeFile("COURSE.DAT", CourseFileBytes(1));
  con.keys({'1'});
  runUntilScriptEnds("  old.dat ");
  EXPECT_EQ(text(7, 4, 17), "Game Records: 90 ");
  EXPECT_EQ(text(10, column("OLD.DAT"), 7), "OLD.DAT");  // the full-file box names it in upper case
  EXPECT_FALSE(fileExists("OLD.DAT"));
}

TEST_F(RunCardlanTest, MissingGameFileIsCreatedInUpperCaseInItsFolderOnceTheGolferSaysSo) {
  std::filesystem::create_directory(folder() / "season");
  con.keys({'y'});
  // Only the file's own name is put in upper case; the folder keeps the spelling it was typed
  // with.
  runUntilScriptEnds("season/new.dat");
  EXPECT_EQ(text(7, 4, 17), "Game Records: 0  ") << "the menu follows the answer";
  EXPECT_TRUE(fileExists("season/NEW.DAT"));
  EXPECT_FALSE(fileExists("CARD_LAN.DAT"));
}

// The question names the file and its folder; only y starts the file, anything else
// ends the run with nothing created.
TEST_F(RunCardlanTest, ANamedGameFileThatIsMissingIsStartedOnlyAfterAYes) {
  const std::string here = std::filesystem::current_path().string();
  // With no keys at all the run stops at its first wait, here the question itself, before any
  // answer could create a file.
  con.keys({});
  runUntilScriptEnds("card_lan.dta");
  const std::vector<std::pair<int, std::string>> lines = {{8, "There is no game file"},
                                                          {9, "CARD_LAN.DTA"},
                                                          {10, "in the folder"},
                                                          {11, toolkit::FitName(here, 60)},
                                                          {13, "Start a new game file? [y/N]"}};
  for (const auto& [row, line] : lines) EXPECT_EQ(text(row, column(line), static_cast<int>(line.size())), line);
  EXPECT_EQ(attr(13, 40), MakeAttr(15, 4));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 0) << "nothing made before the answer";

  // Enter is among the refusals: the capital N in [y/N] marks no as the default answer.
  for (int key : std::initializer_list<int>{'n', 'N', key::Enter, key::Esc, 'q', ' '}) {
    SCOPED_TRACE(key);
    con = platform::HeadlessConsole();
    con.keys({key});
    // The exception is caught here so that its message can be compared. Any other exception leaves
    // the test and fails it.
    try {
      shell::RunCardlan(con, "card_lan.dta");
      ADD_FAILURE() << "the run went on";
    } catch (const platform::RunRefused& e) {
      EXPECT_EQ(std::string(e.what()), "no game file started: CARD_LAN.DTA does not exist in " + here);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 0);
  }
}

TEST_F(RunCardlanTest, AGameFileThatExistsOrTheDefaultOneIsNotAskedFor) {
  for (const char* commandLine : {"", "CARD_LAN.DAT"}) {
    SCOPED_TRACE(commandLine);
    con = platform::HeadlessConsole();
    con.keys({});
    runUntilScriptEnds(commandLine);
    EXPECT_EQ(text(4, 35, 12), "Cardlan v6.1");
  }
  // The file on disk is in lower case and the command line in upper case. Reaching the menu with
  // no keys scripted proves that no question was asked.
  writeFile("season.dat", {});
  con = platform::HeadlessConsole();
  con.keys({});
  runUntilScriptEnds("SEASON.DAT");  // found whatever its case
  EXPECT_EQ(text(4, 35, 12), "Cardlan v6.1");
}

TEST_F(RunCardlanTest, CardlanDirHoldsTheDataFilesAndABareGameFileName) {
  std::filesystem::create_directory(folder() / "golf");
  writeFile("golf/course.dat", CourseFileBytes(3));
  testing_support::ScopedEnvironment env;
  env.set("CARDLAN_DIR", (folder() / "golf").string());
  // The first key agrees to start the missing 1996.DAT, the second quits from the menu.
  con.keys({'y', 'q'});
  shell::RunCardlan(con, "1996.dat");
  for (const char* name : {"golf/1996.DAT", "golf/PLAYER.DAT", "golf/course.dat"})
    EXPECT_TRUE(fileExists(name)) << name;
  // The lower-case course.dat already serves as the course file, so a second one under the
  // upper-case name would split the data.
  EXPECT_FALSE(fileExists("golf/COURSE.DAT"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1);  // only golf/
}

}  // namespace

namespace {

// A game file of a foreign make: named with what is wrong, then used as read.
TEST_F(RunCardlanTest, ADamagedGameFileIsNamedAtStartAndThenUsedAsRead) {
  std::vector<std::uint8_t> games = GameFileBytes(2);
  // Record 2 begins at byte 256 and its status word is at offset 254 within it, so this is byte
  // 510. The value 5 is above 2, the highest that passes without a notice.
  games[256 + 254] = 5;  // record 2's status word
  // Two records take 512 bytes, so 556 leaves a part record of 44 bytes. The second run below
  // counts only the 2 whole ones.
  games.resize(556, 0);
  writeFile("CARD_LAN.DAT", games);
  writeFile("COURSE.DAT", CourseFileBytes(1));
  con.keys({});
  runUntilScriptEnds();
  const std::string path = (std::filesystem::current_path() / "CARD_LAN.DAT").string();
  const std::vector<std::pair<int, std::string>> lines = {{8, "Damaged, or not written by Cardlan v6.1:"},
                                                          {10, toolkit::FitName(path, 60)},
                                                          {11, "556 bytes: not a whole number of 256-byte records"},
                                                          {12, "status word above 2: record 2"},
                                                          {14, "It is used as it is read; nothing in it is changed."},
                                                          {16, "[ Hit any Key to continue ]"}};
  for (const auto& [row, line] : lines) EXPECT_EQ(text(row, column(line), static_cast<int>(line.size())), line);
  EXPECT_EQ(attr(8, 40), MakeAttr(15, 4));

  // The second run starts over from the same file. Its one key dismisses the notice, and the menu
  // is then on the screen when the script ends.
  con = platform::HeadlessConsole();
  con.keys({' '});
  runUntilScriptEnds();
  EXPECT_EQ(text(7, 4, 17), "Game Records: 2  ");
  EXPECT_EQ(fileBytes("CARD_LAN.DAT"), games) << "nothing changed";
}

TEST_F(RunCardlanTest, ADamagedGameFileAndCourseFileAreNamedInOneNotice) {
  // 100 bytes are less than one game record, and 130 are one course record and 2 bytes over. Each
  // file has its own path and reason, and the closing sentence turns to the plural.
  writeFile("CARD_LAN.DAT", std::vector<std::uint8_t>(100, 0));
  writeFile("COURSE.DAT", std::vector<std::uint8_t>(130, 0));
  con.keys({});
  runUntilScriptEnds();
  const std::string here = std::filesystem::current_path().string();
  const std::vector<std::pair<int, std::string>> lines = {
      {10, toolkit::FitName(here + "/CARD_LAN.DAT", 60)},
      {11, "100 bytes: not a whole number of 256-byte records"},
      {13, toolkit::FitName(here + "/COURSE.DAT", 60)},
      {14, "130 bytes: not a whole number of 128-byte records"},
      {16, "They are used as they are read; nothing in them is changed."}};
  for (const auto& [row, line] : lines) EXPECT_EQ(text(row, column(line), static_cast<int>(line.size())), line);
}

TEST_F(RunCardlanTest, SoundFilesGiveNoNotice) {
  writeFile("CARD_LAN.DAT", GameFileBytes(3, 2));
  writeFile("COURSE.DAT", CourseFileBytes(2));
  // With no keys a notice would still be on the screen, so finding the menu's title shows that
  // there was none.
  con.keys({});
  runUntilScriptEnds();
  EXPECT_EQ(text(4, 35, 12), "Cardlan v6.1");
}

}  // namespace
