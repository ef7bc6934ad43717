/*
 * Checks what one pass of RereadDataFiles makes of the data files in a folder. Each test writes
 * game, course or player files as raw bytes, runs the pass on a ShellState and compares the
 * counts, the game list or the player index it filled in. Where a test makes several passes they
 * share one ShellState, so values left over from an earlier pass would show. Counts go by whole
 * records, 256 bytes for a game.
 */
#include <gtest/gtest.h>

#include "shell/data_files.h"

#include <filesystem>
#include <set>
#include "shell_files.h"
#include "store/bytes.h"
#include "support/headless_fixture.h"

namespace {

using shell_test::CourseFileBytes;
using shell_test::GameFileBytes;

class DataFilesTest : public testing_support::DataFolderTest {};

TEST_F(DataFilesTest, TrailingPartialGameRecordIsNotCounted) {
  auto bytes = GameFileBytes(1);
  // One 256-byte record and 44 bytes of a second: 300 / 256 gives one whole game.
  bytes.resize(300, 0xAA);
  writeFile("CARD_LAN.DAT", bytes);
  store::ShellState s = state();
  shell::RereadDataFiles(s);
  EXPECT_EQ(s.GameCount, 1);
  EXPECT_EQ(s.NextGameNumber, 2);
  ASSERT_EQ(s.GameList.size(), 1u);
  EXPECT_EQ(s.GameList[0].Number, 1);
  EXPECT_EQ(s.GameList[0].Date, "06/05/1995");
  EXPECT_EQ(s.GameList[0].CourseName, "COURSE 1          ");
  EXPECT_EQ(s.GameList[0].Score, 71.0f);
  EXPECT_EQ(s.EighteenHoleCount, 1);
}

TEST_F(DataFilesTest, FilesBeyondNinetyRecordsAreReadWhole) {
  // 60 games of 18 holes and 35 others make 95, past the 90 at which the program refuses to add
  // games.
  writeFile("CARD_LAN.DAT", GameFileBytes(60, 35));
  writeFile("COURSE.DAT", CourseFileBytes(91));
  store::ShellState s = state();
  shell::RereadDataFiles(s);
  EXPECT_EQ(s.GameCount, 95);
  EXPECT_EQ(s.NextGameNumber, 96);
  EXPECT_EQ(s.EighteenHoleCount, 60);
  ASSERT_EQ(s.GameList.size(), 95u);
  EXPECT_EQ(s.GameList[94].Number, 95);
  EXPECT_EQ(s.GameList[94].CourseName, "COURSE 95         ");
  EXPECT_EQ(s.CourseCount, 91);
}

TEST_F(DataFilesTest, OnlyExactlyEighteenHolesCountsAsAnEighteenHoleGame) {
  std::vector<std::uint8_t> bytes;
  // 17.99 would count if the holes were rounded and 18.01 if they were cut to a whole number, so
  // just the two exact values may add up.
  for (float holes : {18.0f, 17.99f, 18.01f, 9.0f, 18.0f}) {
    store::GameRecord g;
    g.HolesPlayed = holes;
    auto b = g.Encode();
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  writeFile("CARD_LAN.DAT", bytes);
  store::ShellState s = state();
  shell::RereadDataFiles(s);
  EXPECT_EQ(s.EighteenHoleCount, 2);
}

TEST_F(DataFilesTest, PlayerIsRecordOneAndEachPassStartsAfresh) {
  store::PlayerRecord p;
  p.Index = 12.4f;
  auto pb = p.Encode();
  writeFile("PLAYER.DAT", {pb.begin(), pb.end()});
  writeFile("CARD_LAN.DAT", GameFileBytes(3));
  store::ShellState s = state();
  shell::RereadDataFiles(s);
  EXPECT_EQ(s.Player.Index, 12.4f);

  writeFile("CARD_LAN.DAT", GameFileBytes(1));  // a deletion shortened the file
  writeFile("PLAYER.DAT", {});
  // Set by hand so that a pass which skips an empty player file without resetting the index would
  // be caught with 3.
  s.Player.Index = 3;
  shell::RereadDataFiles(s);
  EXPECT_EQ(s.GameCount, 1);
  EXPECT_EQ(s.GameList.size(), 1u);
  EXPECT_EQ(s.EighteenHoleCount, 1);
  EXPECT_EQ(s.Player.Index, 0.0f);

  // Fifty bytes are no whole record: the index is 0, not whatever those bytes spell.
  writeFile("PLAYER.DAT", std::vector<std::uint8_t>(50, 0x41));
  shell::RereadDataFiles(s);
  EXPECT_EQ(s.Player.Index, 0.0f);
}

// Names in upper, lower and mixed case, and a file renamed between two passes: each
// pass reads the file that is there, and none creates a twin in upper case.
TEST_F(DataFilesTest, EveryPassFindsTheFilesAsTheyAreNamedNow) {
  store::ShellState s = state();
  // Both counts differ from one pass to the next, so a count kept from the files before cannot
  // pass for the new one.
  const struct {
    const char* games;
    const char* courses;
    int gameCount, courseCount;
  } passes[] = {{"card_lan.dat", "course.dat", 3, 2},
                {"Card_Lan.Dat", "Course.dat", 4, 3},
                {"cARD_LAN.DAT", "COURSE.DAT", 5, 1},
                {"CARD_LAN.DAT", "cOURSE.DAT", 2, 4}};
  for (const auto& p : passes) {
    SCOPED_TRACE(p.games);
    for (const auto& e : std::filesystem::directory_iterator(folder())) std::filesystem::remove(e.path());
    writeFile(p.games, GameFileBytes(p.gameCount));
    writeFile(p.courses, CourseFileBytes(p.courseCount));
    shell::RereadDataFiles(s);
    EXPECT_EQ(s.GameCount, p.gameCount);
    EXPECT_EQ(s.CourseCount, p.courseCount);
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder())) names.insert(e.path().filename().string());
    // PLAYER.DAT was not written here: the pass itself leaves it. The other two names must keep
    // the exact case they were written in.
    EXPECT_EQ(names, (std::set<std::string>{p.games, p.courses, "PLAYER.DAT"}));
  }
}

TEST_F(DataFilesTest, TheLargestFileIsCountedAndListedWhole) {
  // 32000 + 767 = 32767, the largest signed 16-bit number; the next game number, 32768, already
  // needs a wider type.
  writeFile("CARD_LAN.DAT", GameFileBytes(32000, 767));
  store::ShellState s = state();
  shell::RereadDataFiles(s);
  EXPECT_EQ(s.GameCount, 32767);
  EXPECT_EQ(s.NextGameNumber, 32768);
  EXPECT_EQ(s.EighteenHoleCount, 32000);
  ASSERT_EQ(s.GameList.size(), 32767u);
  EXPECT_EQ(s.GameList[32766].Number, 32767);
  EXPECT_EQ(s.GameList[32766].Score, 70.0f + 32767);
  EXPECT_EQ(s.GameList[32766].CourseName, "COURSE 32767      ");
}

}  // namespace
