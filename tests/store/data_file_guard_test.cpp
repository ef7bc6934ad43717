// Which outputs would land on a data file: by name in the data folder or a game file's
// folder, in another case, through links and hard links, and which would not.
#include <gtest/gtest.h>

#include <fstream>

#include "store/data_file_guard.h"
#include "support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;

class DataFileGuardTest : public testing_support::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    for (const char* f : {"data", "seasons", "elsewhere", "data/sub"}) fs::create_directory(f);
    for (const char* f : {"data/CARD_LAN.DAT", "data/COURSE.DAT", "data/PLAYER.DAT", "seasons/1995.dat",
                          "seasons/notes.txt", "elsewhere/notes.dat"})
      std::ofstream(f) << "records";
    fs::create_symlink(folder() / "data/PLAYER.DAT", "elsewhere/player.lnk");
    fs::create_symlink("player.lnk", "elsewhere/chain.lnk");
    fs::create_symlink("../seasons/notes.txt", "elsewhere/notes.lnk");
    fs::create_hard_link("seasons/1995.dat", "elsewhere/hard.prn");
  }
  store::DataFiles files() const { return {folder() / "data", {folder() / "data/CARD_LAN.DAT", "seasons/1995.dat"}}; }
};

TEST_F(DataFileGuardTest, NamesTheDataFileAnOutputWouldChange) {
  struct Case {
    const char* output;
    const char* dataFile;  // nullptr: none
  } cases[] = {
      {"data/CARD_LAN.DAT", "CARD_LAN.DAT"},
      {"data/card_lan.dat", "CARD_LAN.DAT"},     // another case of an existing name
      {"data/sub/../COURSE.DAT", "COURSE.DAT"},  // the folder as another path
      {"data/RECORD.$!$", "RECORD.$!$"},         // a working name, missing
      {"data/xgamesx.!$!", "XGAMESX.!$!"},       // a backup name
      {"data/NEW.DAT", "NEW.DAT"},               // the next season's game file
      {"data/card_lan.dat.html", nullptr},
      {"data/page.html", nullptr},
      {"seasons/1995.DAT", "1995.dat"},    // the game file in use, in another case
      {"seasons/OTHER.dat", "OTHER.DAT"},  // a .DAT beside a game file in use
      {"seasons/notes.txt", nullptr},
      {"elsewhere/notes.dat", nullptr},        // no data folder's
      {"elsewhere/player.lnk", "PLAYER.DAT"},  // through a link
      {"elsewhere/chain.lnk", "PLAYER.DAT"},   // through a chain of links
      {"elsewhere/hard.prn", "1995.dat"},      // a second name of the same file
      {"elsewhere/notes.lnk", nullptr},
      {"elsewhere/new.prn", nullptr},
  };
  for (const Case& c : cases) {
    auto found = store::DataFileAt(c.output, files());
    if (c.dataFile)
      EXPECT_EQ(found.value_or("none"), c.dataFile) << c.output;
    else
      EXPECT_FALSE(found) << c.output << " taken for " << *found;
  }
}

}  // namespace
