// Test support: a temporary data folder (the current directory during the test) and
// helpers to read screen cells and file bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless_console.h"
#include "store/shell_state.h"
#include "support/screen_picture.h"

namespace testing_support {

// Runs each test in a fresh temporary folder, made the current directory.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path folder() const { return folder_; }
  std::vector<std::uint8_t> fileBytes(const std::string& name) const;
  void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  bool fileExists(const std::string& name) const;

  // Characters of screen row `row` from column `col`, `length` long.
  std::string text(int row, int col, int length) const;
  // Whether some row of the screen holds the (CP437) text.
  bool onScreen(const std::string& wanted) const;
  // The same cells as UTF-8, to compare with a picture of the screen ("╔═══╗").
  std::string picture(int row, int col = 1, int length = 80) const;
  std::uint8_t attr(int row, int col) const { return con.screen().cell(row, col).attr; }
  // The state as the shell's pass builds it for the default file names.
  store::ShellState state() const;

  platform::HeadlessConsole con;

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

}  // namespace testing_support
