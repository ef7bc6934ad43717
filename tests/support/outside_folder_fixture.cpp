/*
 * Adds a second folder next to the data folder, with helpers that take full paths instead of names
 * inside it. The base SetUp must run first, because the second folder's name is made from
 * folder().
 */
#include "support/outside_folder_fixture.h"

#include <fstream>
#include <iterator>

namespace testing_support {

void DataFolderWithOutsideTest::SetUp() {
  DataFolderTest::SetUp();
  outside_ = folder().string() + "-outside";
  std::filesystem::create_directory(outside_);
}

void DataFolderWithOutsideTest::TearDown() {
  // Puts back the mask saved when the fixture object was constructed, before SetUp ran.
  umask(previousUmask_);
  std::filesystem::remove_all(outside_);
  DataFolderTest::TearDown();
}

std::vector<std::uint8_t> DataFolderWithOutsideTest::BytesAt(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DataFolderWithOutsideTest::WriteBytesAt(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

mode_t DataFolderWithOutsideTest::ModeOf(const std::filesystem::path& p) {
  struct stat st {};
  EXPECT_EQ(stat(p.c_str(), &st), 0) << p;
  // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes 0644.
  // After a failed stat the zeroed struct gives 0.
  return st.st_mode & 07777;
}

}  // namespace testing_support
