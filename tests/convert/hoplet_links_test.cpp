// The converter's replaces on the real file system: links under its working names, data
// files that are links into another folder, a link under the backup's name, and the
// mode and owner of the converted files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "convert/convert.h"
#include "convert/game_conversion.h"
#include "convert/player_conversion.h"
#include "platform/files/file_error.h"
#include "support/outside_folder_fixture.h"
#include "support/planting_file_system.h"
#include "tests/convert/v5_fixture.h"

namespace convert {
namespace {

namespace fs = std::filesystem;
using convert_testing::FileOf;
using convert_testing::GameOfHoles;
using convert_testing::PlayerV5;
using Bytes = std::vector<std::uint8_t>;

class HopletLinks : public testing_support::DataFolderWithOutsideTest {
 protected:
  void layOut() {
    for (const auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
    for (const auto& e : fs::directory_iterator(outside())) fs::remove_all(e.path());
    writeFile("CARD_LAN.DAT", v5Games);
    writeFile("PLAYER.DAT", v5Player);
    con = platform::HeadlessConsole();
  }

  Bytes convertedPlayer() const {
    auto bytes = ConvertPlayerRecord(v5Player).Encode();
    return {bytes.begin(), bytes.end()};
  }

  void expectConvertedHere() const {
    for (const char* name : {"CARD_LAN.DAT", "PLAYER.DAT", "CARD_LAN.~!~"})
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder() / name))) << name;
    EXPECT_EQ(fileBytes("CARD_LAN.DAT"), convertedGames);
    EXPECT_EQ(fileBytes("PLAYER.DAT"), convertedPlayer());
    EXPECT_EQ(fileBytes("CARD_LAN.~!~"), v5Games);
  }

  const Bytes v5Games = FileOf({GameOfHoles(9), GameOfHoles(18)});
  const Bytes v5Player = PlayerV5(11.5f);
  const Bytes convertedGames = ConvertGameFile(v5Games, 11.5f);
  const Bytes precious = Bytes(300, 0x42);
};

// Links left under the working names before the run, dangling or to a file outside.
TEST_F(HopletLinks, ALinkUnderAWorkingNameBeforeTheRunIsNeverWrittenThrough) {
  for (const char* work : {"PLAYER.NEW", "CARD_LAN.$~$"}) {
    for (bool dangling : {true, false}) {
      // A whole PLAYER.NEW beside PLAYER.DAT is another case: a leftover of an earlier run.
      if (std::string(work) == "PLAYER.NEW" && !dangling) continue;
      SCOPED_TRACE(std::string(work) + (dangling ? ", dangling" : ", to an outside file"));
      layOut();
      fs::path victim = outside() / "victim";
      if (!dangling) WriteBytesAt(victim, precious);
      fs::create_symlink(victim, folder() / work);

      EXPECT_EQ(RunHoplet(con, ""), 0);

      if (dangling) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(victim))) << "a file was made outside the folder";
      } else {
        EXPECT_EQ(BytesAt(victim), precious);
      }
      expectConvertedHere();
      EXPECT_FALSE(fs::exists(fs::symlink_status(folder() / work)));
    }
  }
}

// A link planted under a working name in the instant before the converter makes its
// working file there: the conversion stops with the error, nothing outside is written,
// and every file is a regular file as it was or converted.
TEST_F(HopletLinks, ALinkPlantedJustBeforeAWorkingFileIsMadeStopsTheConversion) {
  for (const char* work : {"PLAYER.NEW", "CARD_LAN.$~$"}) {
    SCOPED_TRACE(work);
    layOut();
    fs::path victim = outside() / "victim";
    WriteBytesAt(victim, precious);
    testing_support::PlantingFileSystem planting(folder() / work, victim);
    {
      testing_support::ScopedFileSystem use(planting);
      EXPECT_THROW(RunHoplet(con, ""), platform::FileError);
    }
    EXPECT_TRUE(planting.planted());
    EXPECT_EQ(BytesAt(victim), precious);
    for (const char* name : {"CARD_LAN.DAT", "PLAYER.DAT"})
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder() / name))) << name;
    EXPECT_EQ(fileBytes("CARD_LAN.DAT"), v5Games);
  }
}

// A golfer's files kept in another folder and linked in: the links stay, the files they
// lead to are converted in their own folder, and the backup is made in the data folder.
TEST_F(HopletLinks, DataFilesThatAreLinksStayLinksAndTheirTargetsAreConverted) {
  layOut();
  fs::create_directory(outside() / "kept");
  fs::rename(folder() / "CARD_LAN.DAT", outside() / "kept" / "games.dat");
  fs::rename(folder() / "PLAYER.DAT", outside() / "kept" / "player.dat");
  const std::string gameLink = "../" + outside().filename().string() + "/kept/games.dat";
  fs::create_symlink(gameLink, folder() / "CARD_LAN.DAT");
  fs::create_symlink(outside() / "kept" / "player.dat", folder() / "PLAYER.DAT");

  ASSERT_EQ(RunHoplet(con, ""), 0);

  EXPECT_EQ(fs::read_symlink(folder() / "CARD_LAN.DAT").string(), gameLink);
  EXPECT_EQ(fs::read_symlink(folder() / "PLAYER.DAT"), outside() / "kept" / "player.dat");
  EXPECT_EQ(BytesAt(outside() / "kept" / "games.dat"), convertedGames);
  EXPECT_EQ(BytesAt(outside() / "kept" / "player.dat"), convertedPlayer());
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder() / "CARD_LAN.~!~")));
  EXPECT_EQ(fileBytes("CARD_LAN.~!~"), v5Games);
  std::vector<std::string> kept;
  for (const auto& e : fs::directory_iterator(outside() / "kept")) kept.push_back(e.path().filename().string());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"games.dat", "player.dat"}));
}

// The backup is the converter's own file: a link under its name is replaced, not followed.
TEST_F(HopletLinks, ALinkUnderTheBackupNameIsReplacedNotFollowed) {
  layOut();
  fs::path victim = outside() / "victim";
  WriteBytesAt(victim, precious);
  fs::create_symlink(victim, folder() / "CARD_LAN.~!~");

  ASSERT_EQ(RunHoplet(con, ""), 0);

  EXPECT_EQ(BytesAt(victim), precious);
  expectConvertedHere();
}

TEST_F(HopletLinks, ConvertedFilesKeepTheirModeUnderAPrivateUmask) {
  layOut();
  fs::permissions(folder() / "CARD_LAN.DAT", static_cast<fs::perms>(0600));
  fs::permissions(folder() / "PLAYER.DAT", static_cast<fs::perms>(0664));
  umask(077);
  ASSERT_EQ(RunHoplet(con, ""), 0);
  umask(022);
  EXPECT_EQ(ModeOf(folder() / "CARD_LAN.DAT"), 0600u);
  EXPECT_EQ(ModeOf(folder() / "PLAYER.DAT"), 0664u);
}

TEST_F(HopletLinks, ConvertedFilesKeepTheirOwnerWhenRootConverts) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root: not checked in this run";
  layOut();
  for (const char* name : {"CARD_LAN.DAT", "PLAYER.DAT"}) ASSERT_EQ(chown((folder() / name).c_str(), 65534, 65533), 0);
  ASSERT_EQ(RunHoplet(con, ""), 0);
  for (const char* name : {"CARD_LAN.DAT", "PLAYER.DAT"}) {
    struct stat st {};
    ASSERT_EQ(stat((folder() / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u) << name;
    EXPECT_EQ(st.st_gid, 65533u) << name;
  }
}

}  // namespace
}  // namespace convert
