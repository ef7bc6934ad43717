/*
 * Makes the steps of a conversion fail one after another and checks what is left on disk. A run
 * without failures first records the list of steps; the loop then lays out fresh version 5 files
 * for each step and fails it, alone or with all that follow. Whatever the outcome, a second run
 * without faults must end in the fully converted state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "convert/convert.h"
#include "convert/game_conversion.h"
#include "convert/player_conversion.h"
#include "platform/files/file_error.h"
#include "support/faulty_file_system.h"
#include "support/headless_fixture.h"
#include "tests/convert/v5_fixture.h"

namespace convert {
namespace {

using convert_testing::FileOf;
using convert_testing::GameOfHoles;
using convert_testing::PlayerV5;
using Bytes = std::vector<std::uint8_t>;

class HopletFaults : public testing_support::DataFolderTest {
 protected:
  const Bytes v5Games = FileOf({GameOfHoles(9), GameOfHoles(18), GameOfHoles(9)});
  const Bytes v5Player = PlayerV5(11.5f);
  // Differs from v5Games, so the checks can tell an old backup from a new one.
  const Bytes earlierBackup = Bytes(256, 0x11);
  // Has to stay below v5Games, as members are initialised in the order they are declared. The
  // index must match the one in v5Player.
  const Bytes convertedGames = ConvertGameFile(v5Games, 11.5f);
  Bytes convertedPlayer() const {
    auto bytes = ConvertPlayerRecord(v5Player).Encode();
    return {bytes.begin(), bytes.end()};
  }

  void layOutVersion5Files() {
    for (const auto& e : std::filesystem::directory_iterator(folder())) std::filesystem::remove_all(e.path());
    writeFile("CARD_LAN.DAT", v5Games);
    writeFile("PLAYER.DAT", v5Player);
    writeFile("CARD_LAN.~!~", earlierBackup);
    con = platform::HeadlessConsole();
  }

  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(folder())) found.insert(e.path().filename().string());
    return found;
  }

  // Each data file as it was or fully converted, and the converted game file never
  // without the backup of the original.
  void expectEachFileAsItWasOrConverted(const std::string& step) const {
    Bytes game = fileBytes("CARD_LAN.DAT"), player = fileBytes("PLAYER.DAT"), backup = fileBytes("CARD_LAN.~!~");
    EXPECT_TRUE(game == v5Games || game == convertedGames) << step;
    EXPECT_TRUE(player == v5Player || player == convertedPlayer()) << step;
    EXPECT_TRUE(backup == earlierBackup || backup == v5Games) << step;
    // The game and player files may be in different states after a failure, but a converted game
    // file is acceptable only once the original is in the backup.
    if (game == convertedGames) {
      EXPECT_EQ(backup, v5Games) << step;
    }
    for (const auto& name : names())
      EXPECT_TRUE(name == "CARD_LAN.DAT" || name == "PLAYER.DAT" || name == "CARD_LAN.~!~" || name == "CARD_LAN.$~$" ||
                  name == "PLAYER.NEW")
          << step << " left " << name;
  }

  void expectFullyConverted(const std::string& step) const {
    EXPECT_EQ(fileBytes("CARD_LAN.DAT"), convertedGames) << step;
    EXPECT_EQ(fileBytes("PLAYER.DAT"), convertedPlayer()) << step;
    EXPECT_EQ(fileBytes("CARD_LAN.~!~"), v5Games) << step;
    // The game file, the player file and the backup; a fourth name would be a working file left
    // behind.
    EXPECT_EQ(names().size(), 3u) << step;
  }

  testing_support::FaultyFileSystem faulty;
};

TEST_F(HopletFaults, AFailureAtAnyStepLeavesTheFilesAsTheyWereOrConvertedAndARerunFinishes) {
  layOutVersion5Files();
  {
    testing_support::ScopedFileSystem scoped(faulty);
    // Steps are counted from 1, so 0 fails none of them.
    faulty.failAt(0);
    ASSERT_EQ(RunHoplet(con, ""), 0);
  }
  expectFullyConverted("without failures");
  const std::vector<std::string> steps = faulty.log();

  for (std::size_t n = 1; n <= steps.size(); ++n) {
    const std::string& step = steps[n - 1];
    // Looking for a file does not fail on a real disk; everything else can.
    if (step.starts_with("exists") || step.starts_with("list")) continue;
    // With the fault staying down, the cleanup after the first failure fails as well.
    for (bool stayDown : {false, true}) {
      std::string what = "failing at " + step + (stayDown ? " and after" : " alone");
      // Runs before the faulty file system is put in place, so the layout is never disturbed by
      // the fault.
      layOutVersion5Files();
      bool threw = false;
      {
        testing_support::ScopedFileSystem scoped(faulty);
        faulty.failAt(n, stayDown);
        try {
          EXPECT_EQ(RunHoplet(con, ""), 0) << what;
        } catch (const platform::FileError& e) {
          threw = true;
          EXPECT_FALSE(e.file().empty()) << what;
        }
      }
      if (!threw) {
        expectFullyConverted(what);  // only a failure the run may ignore goes unreported
        continue;
      }
      expectEachFileAsItWasOrConverted(what);
      // When later steps fail too, the working file cannot be removed, so this is checked only for
      // a single failure.
      if (!stayDown) {
        EXPECT_FALSE(fileExists("PLAYER.NEW")) << what << ": its working file is removed";
      }

      // Running again completes the conversion (or finds it complete): a working file
      // left beside the whole player file is discarded.
      con = platform::HeadlessConsole();
      // If the failed run had already converted the game file, this run shows a refusal box that
      // waits for a key. Its result is not checked, since both outcomes are valid.
      con.keys({' '});
      RunHoplet(con, "");
      expectFullyConverted(what + ", then run again");
    }
  }
}

}  // namespace
}  // namespace convert
