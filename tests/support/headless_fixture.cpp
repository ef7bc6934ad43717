/*
 * Gives each test its own folder under /tmp as the current directory, and reads back the files
 * there and the console's screen. The file helpers resolve names against folder_, so they need
 * SetUp to have run.
 */
#include "support/headless_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

void DataFolderTest::SetUp() {
  previous_ = std::filesystem::current_path();
  char pattern[] = "/tmp/cardlan-test-XXXXXX";
  // mkdtemp replaces the X characters in place, which is why the pattern is a writable array.
  folder_ = mkdtemp(pattern);
  std::filesystem::current_path(folder_);
}

void DataFolderTest::TearDown() {
  // The folder is left before it is deleted, so the process never stands in a removed directory.
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(folder_);
}

std::vector<std::uint8_t> DataFolderTest::fileBytes(const std::string& name) const {
  std::ifstream in(folder_ / name, std::ios::binary);
  // A file that cannot be opened gives an empty vector, the same as an empty file.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DataFolderTest::writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(folder_ / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool DataFolderTest::fileExists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

std::string DataFolderTest::text(int row, int col, int length) const {
  // Columns count from 1 and substr from 0: column 5 with length 3 takes offsets 4 to 6.
  return std::string(
      con.screen().rowText(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length)));
}

bool DataFolderTest::onScreen(const std::string& wanted) const {
  for (int row = 1; row <= con.screen().rows(); ++row)
    if (con.screen().rowText(row).find(wanted) != std::string_view::npos) return true;
  return false;
}

std::string DataFolderTest::picture(int row, int col, int length) const {
  return ScreenPicture(con.screen(), row, col, length);
}

store::ShellState DataFolderTest::state() const {
  store::ShellState s;
  s.GameFileName = "CARD_LAN.DAT";
  s.GameFilePath = "CARD_LAN.DAT";
  s.DataFolder = ".";
  s.GolferName = "Pat Golfer";
  return s;
}

}  // namespace testing_support
