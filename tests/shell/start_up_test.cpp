#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/cp437.h"
#include "shell/start_up.h"
#include "store/game_file_name.h"

namespace {

TEST(GameFileFromCommandLine, BlanksRemovedShownInUpperCaseFoundAsTyped) {
  struct Case {
    const char* commandLine;
    const char* shown;
    const char* path;
  };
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
  void TearDown() override { unsetenv("CARDLAN_GOLFER"); }
};

TEST_F(GolferNameTest, SettingIsCutToThirtyCp437CharactersWithoutTrailingBlanks) {
  struct Case {
    const char* setting;
    const char* name;
  };
  const Case cases[] = {
      {"Pat Golfer", "Pat Golfer"},
      {"  Pat Golfer   ", "  Pat Golfer"},
      {"", ""},
      {"Jos\xC3\xA9 Mar\xC3\xAD" "a \xE2\x82\xAC Olaz\xC3\xA1" "bal", "Jos\x82 Mar\xA1" "a E Olaz\xA0" "bal"},  // no euro sign in CP437: E
      {"Abcdefghijklmnopqrstuvwxyz1234567890", "Abcdefghijklmnopqrstuvwxyz1234"},
      {"Abcdefghijklmnopqrstuvwxy     tail", "Abcdefghijklmnopqrstuvwxy"},
  };
  for (const auto& c : cases) {
    setenv("CARDLAN_GOLFER", c.setting, 1);
    EXPECT_EQ(shell::GolferNameFromSettings(), c.name) << c.setting;
  }
}

TEST_F(GolferNameTest, WithoutTheSettingTheAccountNameIsUsed) {
  unsetenv("CARDLAN_GOLFER");
  std::string name = shell::GolferNameFromSettings();
  EXPECT_LE(name.size(), 30u);
  EXPECT_TRUE(name.empty() || name.back() != ' ');
}

TEST(SelectHint, FourteenCharactersWithArrowsAndEnterKey) {
  EXPECT_EQ(platform::Cp437ToUtf8(shell::MakeSelectHint()), " Select ↑↓ ◄─┘");
  EXPECT_EQ(shell::MakeSelectHint().size(), 14u);
}

}  // namespace
