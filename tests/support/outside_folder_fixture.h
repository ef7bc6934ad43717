// Test support: a temporary data folder with a second folder beside it, outside the data
// folder, for links that lead out of it; the umask is the common 022 during the test.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/headless_fixture.h"

namespace testing_support {

class DataFolderWithOutsideTest : public DataFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The folder beside the data folder ("<folder>-outside").
  const std::filesystem::path& outside() const { return outside_; }

  // Any file's bytes and permission bits, by its path (followed through links).
  static std::vector<std::uint8_t> BytesAt(const std::filesystem::path& p);
  static void WriteBytesAt(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes);
  static mode_t ModeOf(const std::filesystem::path& p);

 private:
  std::filesystem::path outside_;
  mode_t previousUmask_ = umask(022);
};

}  // namespace testing_support
