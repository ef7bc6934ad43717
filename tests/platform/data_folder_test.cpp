/*
 * Checks how the data folder is derived from an environment variable and how a file name is then
 * placed in it. A table sets or unsets the variable through a scoped environment and expects an
 * absolute, tidied path; the file names are then tried against one fixed folder.
 */
#include "platform/files/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolderSettingTest, CardlanDirOrTheCurrentFolderAlwaysAbsolute) {
  testing_support::ScopedEnvironment env;
  const fs::path here = fs::current_path();
  struct Case {
    const char* setting;  // nullptr: unset
    fs::path folder;
  } cases[] = {
      {nullptr, here},
      {"", here},
      {"/home/pat/golf", "/home/pat/golf"},
      {"/home/pat/golf/", "/home/pat/golf"},
      {"/home/pat/./golf/../golf", "/home/pat/golf"},
      {"golf", here / "golf"},
  };
  for (const auto& c : cases) {
    if (c.setting == nullptr)
      env.unset("CARDLAN_DIR");
    else
      env.set("CARDLAN_DIR", c.setting);
    EXPECT_EQ(platform::DataFolder("CARDLAN_DIR"), c.folder) << (c.setting ? c.setting : "unset");
  }
  const fs::path golf = "/home/pat/golf";
  EXPECT_EQ(platform::InDataFolder("1996.DAT", golf), fs::path("/home/pat/golf/1996.DAT"));
  // A bare name goes into the data folder, but a leading ./ counts as a folder of its own and
  // means the current one.
  EXPECT_EQ(platform::InDataFolder("./1996.DAT", golf), here / "1996.DAT");
  EXPECT_EQ(platform::InDataFolder("/media/old/CARD_LAN.DAT", golf), fs::path("/media/old/CARD_LAN.DAT"));
}

}  // namespace
