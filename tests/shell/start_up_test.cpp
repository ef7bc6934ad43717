/*
 * Checks what is settled before the menu appears: which game file is used, what the golfer and the
 * window are called, and when the program refuses to start. The tests of names and titles call
 * their functions directly with tables of input. The refusal tests run the whole program in a test
 * folder and compare the file names before and after, since a refused run must not create or
 * remove anything. Several tests change environment variables or hold a folder lock, and these
 * must be undone before the next run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/files/folder_lock.h"
#include "platform/run_refused.h"
#include "platform/text/cp437.h"
#include "shell/shell.h"
#include "shell/start_up.h"
#include "store/data_folder_names.h"
#include "store/game_file_name.h"
#include "support/headless_fixture.h"
#include "support/latin1_character_type.h"

namespace {

TEST(GameFileFromCommandLine, BlanksRemovedShownInUpperCaseFoundAsTyped) {
  struct Case {
    const char* commandLine;
    const char* shown;
    const char* path;
  };
  // The shown name is in upper case and CP437, while the path keeps the very bytes typed, so the
  // file can be found on a case-sensitive disk. The accented letter becomes one CP437 byte and
  // keeps its lower-case form in the shown name.
  const Case cases[] = {
      {"", "CARD_LAN.DAT", "CARD_LAN.DAT"},
      {"   ", "CARD_LAN.DAT", "CARD_LAN.DAT"},
      {"  games95.dat  ", "GAMES95.DAT", "games95.dat"},
      {"golf/Season.dat", "GOLF/SEASON.DAT", "golf/Season.dat"},
      {"r\xC3\xA9sum\xC3\xA9.dat", "R\x82SUM\x82.DAT", "r\xC3\xA9sum\xC3\xA9.dat"},  // shown in CP437
  };
  for (const auto& c : cases) {
    store::GameFile f = store::GameFileFromCommandLine(c.commandLine);
    EXPECT_EQ(f.shownName, c.shown) << c.commandLine;
    EXPECT_EQ(f.path.string(), c.path) << c.commandLine;
  }
}

class GolferNameTest : public ::testing::Test {
 protected:
  // Environment variables belong to the whole process, so a name left set would reach later tests
  // in the same run.
  void TearDown() override { unsetenv("CARDLAN_GOLFER"); }
};

TEST_F(GolferNameTest, SettingIsCutToThirtyCp437CharactersWithoutTrailingBlanks) {
  struct Case {
    const char* setting;
    const char* name;
  };
  // Leading blanks stay and trailing ones go. The cut to 30 comes before the trimming: 25 letters,
  // 5 blanks and "tail" are cut to the letters and blanks, then trimmed to 25 letters. Some
  // literals are split because a hex escape takes in every hex digit after it, such as the "a" in
  // "a E Olaz".
  const Case cases[] = {
      {"Pat Golfer", "Pat Golfer"},
      {"  Pat Golfer   ", "  Pat Golfer"},
      {"", ""},
      {"Jos\xC3\xA9 Mar\xC3\xAD"
       "a \xE2\x82\xAC Olaz\xC3\xA1"
       "bal",
       "Jos\x82 Mar\xA1"
       "a E Olaz\xA0"
       "bal"},  // no euro sign in CP437: E
      {"Abcdefghijklmnopqrstuvwxyz1234567890", "Abcdefghijklmnopqrstuvwxyz1234"},
      {"Abcdefghijklmnopqrstuvwxy     tail", "Abcdefghijklmnopqrstuvwxy"},
  };
  for (const auto& c : cases) {
    setenv("CARDLAN_GOLFER", c.setting, 1);
    EXPECT_EQ(shell::GolferNameFromSettings(), c.name) << c.setting;
  }
}

TEST_F(GolferNameTest, InAnIso88591LocaleTheNameAndTheGameFileAreReadInIt) {
  testing_support::Latin1CharacterType latin1;
  // The locale may not be installed on the machine, and without it the bytes below would not be
  // read as ISO 8859-1.
  if (!latin1.active()) GTEST_SKIP() << latin1.whyNot();
  setenv("CARDLAN_GOLFER", "J\xFCrgen M\xFCller", 1);
  EXPECT_EQ(shell::GolferNameFromSettings(), "J\x81rgen M\x81ller");
  const store::GameFile named = store::GameFileFromCommandLine(
      "m\xE9"
      "dal.dat");
  EXPECT_EQ(named.shownName,
            "M\x82"
            "DAL.DAT");
  EXPECT_EQ(named.path.string(),
            "m\xE9"
            "dal.dat")
      << "the file is found by the bytes typed";
}

TEST_F(GolferNameTest, WithoutTheSettingTheAccountNameIsUsed) {
  unsetenv("CARDLAN_GOLFER");
  std::string name = shell::GolferNameFromSettings();
  // The account's name differs from machine to machine, so only its form can be checked: at most
  // 30 characters and no blank at the end. An empty name is accepted.
  EXPECT_LE(name.size(), 30u);
  EXPECT_TRUE(name.empty() || name.back() != ' ');
}

TEST(SelectHint, FourteenCharactersWithArrowsAndEnterKey) {
  EXPECT_EQ(platform::Cp437ToUtf8(shell::MakeSelectHint()), " Select ↑↓ ◄─┘");
  // The size counts CP437 bytes, one for each character drawn. The UTF-8 form compared above is
  // longer, since each of its five symbols takes three bytes.
  EXPECT_EQ(shell::MakeSelectHint().size(), 14u);
}

}  // namespace

namespace {

class StartUpRefusalTest : public testing_support::DataFolderTest {
 protected:
  std::set<std::string> names() const {
    std::set<std::string> found;
    // Paths are collected relative to the folder and in a set, so the order in which the disk
    // lists them does not matter. Subfolders are included, to catch a file made beside a game file
    // in one of them.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder()))
      found.insert(std::filesystem::relative(e.path(), folder()).string());
    return found;
  }
  // Runs the program, which must refuse before touching a file; returns the message.
  std::string refusal(std::string_view commandLine) {
    const std::set<std::string> before = names();
    con = platform::HeadlessConsole();
    // If the program starts after all, this key lets it quit from the menu, and the failure below
    // reports it instead of the script running out.
    con.keys({'q'});
    std::string message;
    try {
      shell::RunCardlan(con, commandLine);
      ADD_FAILURE() << commandLine << " was not refused";
    } catch (const platform::RunRefused& e) {
      message = e.what();
    }
    EXPECT_EQ(names(), before) << commandLine << ": a file was created or removed";
    return message;
  }
};

TEST_F(StartUpRefusalTest, TheProgramsOwnFilesAndAnythingButARegularFileAreNoGameFile) {
  writeFile("course.dat", std::vector<std::uint8_t>(128, 0x41));
  writeFile("PLAYER.DAT", {});
  std::filesystem::create_directory(folder() / "season");
  // Three entries whose own names look harmless: a link to the course file, a link to nothing, and
  // a second name for PLAYER.DAT itself. The last is a regular file, so it can only be recognised
  // by being the same file.
  std::filesystem::create_symlink("course.dat", folder() / "games.lnk");
  std::filesystem::create_symlink("nowhere.dat", folder() / "gone.dat");
  std::filesystem::create_hard_link(folder() / "PLAYER.DAT", folder() / "golfer.dat");
  // Reserved names are refused by name alone, in any case and any folder: the working names do not
  // exist here, nor does the folder "other". The path through "season/.." must be recognised as
  // the course file too.
  for (const char* name : {"COURSE.DAT",
                           "course.dat",
                           "season/../Course.Dat",
                           "player.dat",
                           "other/PLAYER.DAT",
                           "RECORD.$!$",
                           "course.$!$",
                           "PLAYER.$!$",
                           "xgamesx.!$!",
                           "XCOURSEX.!$!",
                           "CARD_LAN.$~$",
                           "card_lan.~!~",
                           "PLAYER.NEW",
                           "PLAYER.OLD",
                           "season",
                           "season/",
                           ".",
                           "/dev/null",
                           "/dev/NULL",
                           "games.lnk",
                           "gone.dat",
                           "golfer.dat"}) {
    EXPECT_NE(refusal(name).find("cannot be a game file"), std::string::npos) << name;
  }
}

TEST_F(StartUpRefusalTest, AFolderInUseByAnotherRunIsRefusedNamingIt) {
  std::filesystem::create_directory(folder() / "season");
  const std::string here = std::filesystem::current_path().string();
  {
    // The lock lives until the end of its block, and a run inside the block must be refused.
    platform::FolderLock other = platform::FolderLock::Take({"."}, store::kDataFolderPrograms);
    EXPECT_EQ(refusal(""), here +
                               " is in use by another cardlan or hoplet: only one cardlan or hoplet at a time "
                               "can work in a data folder");
  }
  {
    // Only the subfolder is locked this time. The folder that counts is the one holding the named
    // game file, not the one the program is started in.
    platform::FolderLock other = platform::FolderLock::Take({"season"}, store::kDataFolderPrograms);
    EXPECT_EQ(refusal("season/games.dat").rfind(here + "/season is in use by", 0), 0u);
  }
  con = platform::HeadlessConsole();
  // The game file does not exist yet, so 'y' starts it and 'q' quits. Success shows that the
  // refused run left no lock behind either.
  con.keys({'y', 'q'});
  EXPECT_EQ(shell::RunCardlan(con, "season/games.dat"), 0) << "the lock ends with the run that held it";
  con = platform::HeadlessConsole();
  con.keys({'q'});
  EXPECT_EQ(shell::RunCardlan(con, ""), 0);
}

TEST(WindowTitle, NamesTheGameFileAndItsFolderWithHomeAsATilde) {
  struct Case {
    const char* dataFolder;
    const char* gameFile;
    const char* home;
    const char* title;
  };
  // The tilde replaces whole folder names only, so /home/anne is not taken to be inside /home/ann.
  // A slash at the end of the home folder makes no difference, and a home that is empty or just
  // "/" gives no tilde.
  const Case cases[] = {
      {"/home/ann/golf", "CARD_LAN.DAT", "/home/ann", "cardlan - CARD_LAN.DAT in ~/golf"},
      {"/home/ann", "CARD_LAN.DAT", "/home/ann", "cardlan - CARD_LAN.DAT in ~"},
      {"/home/ann", "CARD_LAN.DAT", "/home/ann/", "cardlan - CARD_LAN.DAT in ~"},
      {"/home/anne/golf", "CARD_LAN.DAT", "/home/ann", "cardlan - CARD_LAN.DAT in /home/anne/golf"},
      {"/srv/golf", "/home/ann/1996.DAT", "/home/ann", "cardlan - 1996.DAT in ~"},
      {"/srv/golf", "/srv/golf/../old/X.DAT", "/home/ann", "cardlan - X.DAT in /srv/old"},
      {"/srv/golf", "CARD_LAN.DAT", "", "cardlan - CARD_LAN.DAT in /srv/golf"},
      {"/srv/golf", "CARD_LAN.DAT", "/", "cardlan - CARD_LAN.DAT in /srv/golf"},
  };
  for (const Case& c : cases) {
    store::ShellState state;
    state.DataFolder = c.dataFolder;
    // Joining an absolute game file to the data folder yields the absolute path alone, so the
    // fifth case names the game file's folder, not /srv/golf.
    state.GameFilePath = std::filesystem::path(c.dataFolder) / c.gameFile;
    EXPECT_EQ(shell::WindowTitleOf(state, c.home), c.title) << c.dataFolder << " " << c.gameFile << " " << c.home;
  }
}

TEST_F(StartUpRefusalTest, AFileOfMoreThan32767RecordsIsRefusedNamingItsSize) {
  for (const auto& [name, length] : {std::pair{"CARD_LAN.DAT", 256u}, std::pair{"COURSE.DAT", 128u}}) {
    SCOPED_TRACE(name);
    writeFile(name, {});
    // The largest usable length: for games 32767 * 256 + 255 = 8388607 bytes. One byte more
    // completes record 32768, the length set for the refusal below.
    std::filesystem::resize_file(folder() / name, 32767 * length + length - 1);
    con = platform::HeadlessConsole();
    con.keys({' ', 'q'});  // past the notice of the part record
    EXPECT_EQ(shell::RunCardlan(con, ""), 0) << "32767 records and a part are usable";
    std::filesystem::resize_file(folder() / name, 32768 * length);
    EXPECT_EQ(refusal(""), (std::filesystem::absolute(folder()) / name).string() + " holds 32768 records (" +
                               std::to_string(32768 * length) +
                               " bytes): a data file can hold at most 32767 records of " + std::to_string(length) +
                               " bytes");
    // Emptied again so that in the next turn only the course file can cause the refusal.
    std::filesystem::resize_file(folder() / name, 0);
  }
}

}  // namespace
