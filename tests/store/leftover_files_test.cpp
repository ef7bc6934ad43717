/*
 * Checks what recovery does with files an interrupted run left behind. A table gives a folder's
 * contents before and after, with the paths recovery should return as kept; one test lays out each
 * row, runs recovery and compares both. Working files are removed, a game or course backup goes
 * back only where its default file is missing, and otherwise it stays and is reported. Further
 * tests put links under working names, and run the whole shell to read the notice about a kept
 * backup off the screen.
 */
#include "store/leftover_files.h"
#include "toolkit/toolkit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "shell/shell.h"
#include "support/headless_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Folder = std::map<std::string, Bytes>;

class LeftoverFilesTest : public testing_support::DataFolderTest {
 protected:
  // Emptying the folder first keeps one row's files out of the next row's result. Parent folders
  // are made for names such as season/RECORD.$!$.
  void layOut(const Folder& files) {
    for (const auto& e : std::filesystem::directory_iterator(folder())) std::filesystem::remove_all(e.path());
    for (const auto& [name, bytes] : files) {
      std::filesystem::create_directories((folder() / name).parent_path());
      writeFile(name, bytes);
    }
  }
  Folder contents() const {
    Folder found;
    // Folders and links are left out, so a folder left empty makes no difference to a row. Keys
    // are relative to the data folder, like the table's names.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder()))
      if (e.is_regular_file() && !e.is_symlink()) {
        std::string name = std::filesystem::relative(e.path(), folder()).string();
        found[name] = fileBytes(name);
      }
    return found;
  }
  store::ShellState stateFor(const std::string& gameFile) const {
    store::ShellState s = state();
    s.GameFilePath = gameFile;
    return s;
  }
};

// Each content has its own fill byte, so a comparison shows whose bytes ended up under a name: a
// restored CARD_LAN.DAT must hold 768 bytes of 0x22.
const Bytes kGames(512, 0x11), kBackup(768, 0x22), kWork(256, 0x33), kCourses(256, 0x44);

struct RecoveryCase {
  const char* name;
  const char* gameFile;
  Folder before;
  Folder after;
  // Compared in order and with the folder part, so season/xgamesx.!$! must follow XGAMESX.!$!.
  // PLAYER.NEW and PLAYER.OLD may stay in the folder without being listed here.
  std::vector<std::string> kept;
};

const RecoveryCase kRecoveryCases[] = {
    {"working files are discarded, in upper or in lower case",
     "CARD_LAN.DAT",
     {{"CARD_LAN.DAT", kGames},
      {"record.$!$", kWork},
      {"COURSE.$!$", kWork},
      {"player.$!$", kWork},
      {"CARD_LAN.$~$", kWork},
      {"card_lan.$~$", kWork}},
     {{"CARD_LAN.DAT", kGames}},
     {}},
    {"a working file alone is discarded too: it is never the only copy",
     "CARD_LAN.DAT",
     {{"RECORD.$!$", kWork}},
     {},
     {}},
    {"the default game file's backup goes back when the file is missing",
     "CARD_LAN.DAT",
     {{"XGAMESX.!$!", kBackup}, {"RECORD.$!$", kWork}},
     {{"CARD_LAN.DAT", kBackup}},
     {}},
    {"the course backup goes back when COURSE.DAT is missing",
     "NEW.DAT",
     {{"xcoursex.!$!", kBackup}, {"COURSE.$!$", kWork}},
     {{"COURSE.DAT", kBackup}},
     {}},
    {"a backup beside an existing file is kept",
     "CARD_LAN.DAT",
     {{"CARD_LAN.DAT", kGames}, {"XGAMESX.!$!", kBackup}, {"COURSE.DAT", kCourses}, {"XCOURSEX.!$!", kBackup}},
     {{"CARD_LAN.DAT", kGames}, {"XGAMESX.!$!", kBackup}, {"COURSE.DAT", kCourses}, {"XCOURSEX.!$!", kBackup}},
     {"XGAMESX.!$!", "XCOURSEX.!$!"}},
    {"a backup beside its file under a name of another case is kept",
     "CARD_LAN.DAT",
     {{"Card_Lan.Dat", kGames}, {"XGAMESX.!$!", kBackup}, {"Course.Dat", kCourses}, {"XCOURSEX.!$!", kBackup}},
     {{"Card_Lan.Dat", kGames}, {"XGAMESX.!$!", kBackup}, {"Course.Dat", kCourses}, {"XCOURSEX.!$!", kBackup}},
     {"XGAMESX.!$!", "XCOURSEX.!$!"}},
    {"a backup beside an empty file is kept",
     "CARD_LAN.DAT",
     {{"CARD_LAN.DAT", {}}, {"XGAMESX.!$!", kBackup}},
     {{"CARD_LAN.DAT", {}}, {"XGAMESX.!$!", kBackup}},
     {"XGAMESX.!$!"}},
    {"a game backup is never given to another game file",
     "new.dat",
     {{"XGAMESX.!$!", kBackup}},
     {{"XGAMESX.!$!", kBackup}},
     {"XGAMESX.!$!"}},
    {"nor to a game file of that name in another folder",
     "season/CARD_LAN.DAT",
     {{"XGAMESX.!$!", kBackup}, {"season/RECORD.$!$", kWork}, {"season/xgamesx.!$!", kBackup}},
     {{"XGAMESX.!$!", kBackup}, {"season/xgamesx.!$!", kBackup}},
     {"XGAMESX.!$!", "season/xgamesx.!$!"}},
    {"PLAYER.NEW beside a whole player file is a working file",
     "CARD_LAN.DAT",
     {{"PLAYER.DAT", Bytes(128, 1)}, {"PLAYER.NEW", kWork}},
     {{"PLAYER.DAT", Bytes(128, 1)}},
     {}},
    {"PLAYER.NEW without one is kept, as is PLAYER.OLD",
     "CARD_LAN.DAT",
     {{"PLAYER.NEW", kWork}, {"PLAYER.OLD", Bytes(4, 1)}},
     {{"PLAYER.NEW", kWork}, {"PLAYER.OLD", Bytes(4, 1)}},
     {}},
};

TEST_F(LeftoverFilesTest, WorkingFilesGoAndBackupsGoBackOnlyToTheirMissingDefaultFile) {
  for (const auto& c : kRecoveryCases) {
    SCOPED_TRACE(c.name);
    layOut(c.before);
    std::vector<std::filesystem::path> kept = store::RecoverLeftoverFiles(stateFor(c.gameFile));
    EXPECT_EQ(contents(), c.after);
    std::vector<std::string> keptNames;
    for (const auto& p : kept) keptNames.push_back(p.string());
    EXPECT_EQ(keptNames, c.kept);
  }
}

TEST_F(LeftoverFilesTest, AnythingButARegularFileUnderAWorkingNameIsRemovedNeverItsTarget) {
  layOut({{"outside/games.dat", kGames}});
  std::filesystem::create_symlink(folder() / "outside/games.dat", folder() / "RECORD.$!$");
  std::filesystem::create_symlink(folder() / "outside/missing.dat", folder() / "course.$!$");
  std::filesystem::create_symlink(folder() / "outside", folder() / "PLAYER.$!$");
  store::RecoverLeftoverFiles(stateFor("CARD_LAN.DAT"));
  // is_symlink looks at the link itself; exists would follow it and be false for the dangling
  // course.$!$ even if the link were still there.
  for (const char* name : {"RECORD.$!$", "course.$!$", "PLAYER.$!$"})
    EXPECT_FALSE(std::filesystem::is_symlink(folder() / name)) << name;
  EXPECT_EQ(fileBytes("outside/games.dat"), kGames);
  EXPECT_FALSE(std::filesystem::exists(folder() / "outside/missing.dat"));
}

TEST_F(LeftoverFilesTest, TheKeptBackupIsNamedInANoticeAtStartUpAndTheMenuFollows) {
  layOut({{"CARD_LAN.DAT", kGames}, {"XGAMESX.!$!", kBackup}});
  con.keys({'x', 'x'});  // the backup's notice, then the one of the game file's foreign bytes
  // Once the two notices have used up both keys, the next wait for a key throws. That ends the run
  // and leaves the menu on the screen to be read.
  EXPECT_THROW(shell::RunCardlan(con, ""), platform::ScriptExhausted);  // at the menu
  EXPECT_EQ(text(4, 35, 12), "Cardlan v6.1");
  EXPECT_EQ(fileBytes("XGAMESX.!$!"), kBackup);

  // A fresh console has no keys, so this run stops at the first notice with its box still drawn.
  // The notice comes again because the first run left the backup in place.
  con = platform::HeadlessConsole();
  EXPECT_THROW(shell::RunCardlan(con, ""), platform::ScriptExhausted);  // waiting on the notice
  // The backup is named with its folder; a long path keeps its end.
  const std::string backup = toolkit::FitName((std::filesystem::absolute(folder()) / "XGAMESX.!$!").string(), 60);
  ASSERT_EQ(backup.substr(backup.size() - 12), "/XGAMESX.!$!");
  const std::string lines[] = {"A backup left by an interrupted deletion is kept:", backup,
                               "It may hold records that are not in the data file.",
                               "Restore it or move it away, and this notice ends.", "[ Hit any Key to continue ]"};
  const int rows[] = {8, 10, 12, 13, 15};
  for (int i = 0; i < 5; ++i) {
    // Lines are centred near column 40, with half of an odd length rounded up: the 27-character
    // key line starts at 41 - 14 = 27. A path of the full 60 characters would run from column 11
    // to 70, inside the borders at 8 and 72.
    const int column = 41 - (static_cast<int>(lines[i].size()) + 1) / 2;
    EXPECT_EQ(text(rows[i], column, static_cast<int>(lines[i].size())), lines[i]);
    EXPECT_EQ(attr(rows[i], column), platform::MakeAttr(15, 4));
  }
  EXPECT_EQ(picture(7, 8, 1), "╔");
  EXPECT_EQ(picture(16, 72, 1), "╝");
}

}  // namespace
