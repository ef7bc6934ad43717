// What start-up checks and tidies before the menu, with a failure injected at each file
// operation in turn, alone and staying down from there: the refusal of a name that cannot
// be a game file is still made or the failure is named (a failing check never lets such a
// file through), nothing in the folder changes, and the handling of leftovers either ends
// as it would without the failure or fails naming the operation, losing no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_error.h"
#include "store/game_file_name.h"
#include "store/leftover_files.h"
#include "support/faulty_file_system.h"
#include "support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FaultyFileSystem;
using testing_support::ScopedFileSystem;
using Listing = std::map<std::string, std::string>;

class StartUpFaultsTest : public testing_support::DataFolderTest {
 protected:
  void clear() const {
    for (const auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
  }
  void write(const std::string& name, const std::string& text) const { writeFile(name, {text.begin(), text.end()}); }
  // Every entry: a file's bytes, a link's target, a folder's mark.
  Listing listing() const {
    Listing entries;
    for (const auto& e : fs::directory_iterator(folder())) {
      const std::string name = e.path().filename().string();
      if (e.is_symlink())
        entries[name] = "-> " + fs::read_symlink(e.path()).string();
      else if (e.is_directory())
        entries[name] = "(folder)";
      else {
        auto bytes = fileBytes(name);
        entries[name] = std::string(bytes.begin(), bytes.end());
      }
    }
    return entries;
  }

  // The operations `call` makes without a failure, after `layOut`.
  std::vector<std::string> stepsOf(const std::function<void()>& layOut, const std::function<void()>& call) {
    layOut();
    ScopedFileSystem use(faulty);
    faulty.failAt(0);
    call();
    return faulty.log();
  }

  FaultyFileSystem faulty;
};

TEST_F(StartUpFaultsTest, AFailingCheckNeverLetsThroughANameThatCannotBeAGameFile) {
  struct Case {
    const char* name;
    const char* typed;
    std::function<void()> layOut;
  };
  const Case cases[] = {
      {"a game file", "CARD_LAN.DAT", [&] { write("CARD_LAN.DAT", "games"); }},
      {"a link to the course file", "season.dat",
       [&] {
         write("COURSE.DAT", "courses");
         fs::create_symlink("COURSE.DAT", folder() / "season.dat");
       }},
      {"a hard link to the player file", "season.dat",
       [&] {
         write("PLAYER.DAT", "player");
         fs::create_hard_link(folder() / "PLAYER.DAT", folder() / "season.dat");
       }},
      {"a folder", "season.dat", [&] { fs::create_directory(folder() / "season.dat"); }},
      {"a link to nothing", "season.dat", [&] { fs::create_symlink("gone.dat", folder() / "season.dat"); }},
  };
  for (const Case& c : cases) {
    const store::GameFile gameFile{c.typed, c.typed};
    std::optional<std::string> expected;
    auto check = [&] { return store::GameFileRefusal(gameFile, "."); };
    const auto steps = stepsOf(
        [&] {
          clear();
          c.layOut();
        },
        [&] { expected = check(); });
    const Listing before = listing();
    for (std::size_t n = 1; n <= steps.size(); ++n) {
      for (bool stayDown : {false, true}) {
        const std::string what = std::string(c.name) + ", failing at " + steps[n - 1] + (stayDown ? " and after" : "");
        ScopedFileSystem use(faulty);
        faulty.failAt(static_cast<int>(n), stayDown);
        try {
          EXPECT_EQ(check(), expected) << what;
        } catch (const platform::FileError& e) {
          // The first failure, or with the disk down one after it, ends the run named.
          const std::string message = e.what();
          EXPECT_NE(message.find("injected failure at "), std::string::npos) << what << ": " << message;
          if (!stayDown) {
            EXPECT_NE(message.find(steps[n - 1]), std::string::npos) << what << ": " << message;
          }
        }
        EXPECT_EQ(listing(), before) << what;
      }
    }
  }
}

TEST_F(StartUpFaultsTest, LeftoverHandlingEndsAsWithoutTheFailureOrNamesItAndLosesNoFile) {
  auto layOut = [&] {
    clear();
    write("COURSE.DAT", "courses");
    write("PLAYER.DAT", "player record");
    write("RECORD.$!$", "half a deletion");
    write("COURSE.$!$", "half a deletion");
    write("PLAYER.$!$", "half a save");
    write("XGAMESX.!$!", "backed-up games");  // goes back: CARD_LAN.DAT is missing
  };
  const store::ShellState state = this->state();
  std::vector<fs::path> kept;
  const auto steps = stepsOf(layOut, [&] { kept = store::RecoverLeftoverFiles(state); });
  const Listing tidied = listing();
  ASSERT_EQ(tidied.count("CARD_LAN.DAT"), 1u);
  ASSERT_EQ(tidied.count("RECORD.$!$"), 0u);
  for (std::size_t n = 1; n <= steps.size(); ++n) {
    for (bool stayDown : {false, true}) {
      const std::string what = "failing at " + steps[n - 1] + (stayDown ? " and after" : "");
      layOut();
      {
        ScopedFileSystem use(faulty);
        faulty.failAt(static_cast<int>(n), stayDown);
        try {
          store::RecoverLeftoverFiles(state);
        } catch (const platform::FileError& e) {
          EXPECT_NE(std::string(e.what()).find("injected failure at " + steps[n - 1]), std::string::npos)
              << what << ": " << e.what();
        }
      }
      // The data files and the backup's games are all still there, under one name or the other.
      const Listing now = listing();
      EXPECT_EQ(now.at("COURSE.DAT"), "courses") << what;
      EXPECT_EQ(now.at("PLAYER.DAT"), "player record") << what;
      const bool restored = now.count("CARD_LAN.DAT") && now.at("CARD_LAN.DAT") == "backed-up games";
      const bool stillBackedUp = now.count("XGAMESX.!$!") && now.at("XGAMESX.!$!") == "backed-up games";
      EXPECT_TRUE(restored != stillBackedUp) << what;
      // The next start finishes the tidying.
      store::RecoverLeftoverFiles(state);
      EXPECT_EQ(listing(), tidied) << what << ", started again";
    }
  }
}

}  // namespace
