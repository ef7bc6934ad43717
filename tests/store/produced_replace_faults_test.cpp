// A file replaced with contents written block by block as they are made, with a failure
// injected at the creation of the working file, at a write in the middle, at its flush
// and at the rename, and with the maker of the contents failing half-way: the older file
// stays as it was, no working file is left beside it, and a failure names the file
// replaced, not the working file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/file_error.h"
#include "store/atomic_replace.h"
#include "support/faulty_file_system.h"
#include "support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing_support::FaultyFileSystem;
using testing_support::ScopedFileSystem;

// As a new data file is named.
constexpr const char* kWorkName = "PAGE.HTML.$!$";

Bytes BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Three blocks, the page as a report makes it.
void ThreeBlocks(const store::WriteBlock& write) {
  for (const char* block : {"<p>first</p>", "<p>second</p>", "<p>third</p>"}) write(BytesOf(block));
}

class ProducedReplaceFaultsTest : public testing_support::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    writeFile("page.html", BytesOf("older page"));
  }
  fs::path page() const { return folder() / "page.html"; }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(ProducedReplaceFaultsTest, EveryBlockReachesTheFileInTurn) {
  FaultyFileSystem faulty;
  ScopedFileSystem scoped(faulty);
  store::ReplaceFileProduced(page(), kWorkName, ThreeBlocks);
  EXPECT_EQ(fileBytes("page.html"), BytesOf("<p>first</p><p>second</p><p>third</p>"));
  EXPECT_EQ(std::count(faulty.log().begin(), faulty.log().end(), std::string("write ") + kWorkName), 3);
  EXPECT_EQ(entries(), std::vector<std::string>{"page.html"});
}

TEST_F(ProducedReplaceFaultsTest, AFailureLeavesTheOlderFileAndNoWorkingFile) {
  // A clean run names the operations; each case fails the nth of one kind.
  std::vector<std::string> operations;
  {
    FaultyFileSystem faulty;
    ScopedFileSystem scoped(faulty);
    store::ReplaceFileProduced(page(), kWorkName, ThreeBlocks);
    operations = faulty.log();
  }
  struct Case {
    std::string operation;
    int nth;
  } cases[] = {{std::string("create ") + kWorkName, 1},
               {std::string("write ") + kWorkName, 2},
               {std::string("sync ") + kWorkName, 1},
               {std::string("rename ") + kWorkName + " -> page.html", 1}};
  for (const auto& c : cases) {
    writeFile("page.html", BytesOf("older page"));
    // 1-based, as failAt counts.
    int at = 0, seen = 0;
    for (std::size_t i = 0; i < operations.size() && seen < c.nth; ++i)
      if (operations[i] == c.operation && ++seen == c.nth) at = static_cast<int>(i) + 1;
    ASSERT_GT(at, 0) << c.operation;
    FaultyFileSystem faulty;
    ScopedFileSystem scoped(faulty);
    for (bool torn : {false, true}) {
      faulty.failAt(at, false, torn);
      try {
        store::ReplaceFileProduced(page(), kWorkName, ThreeBlocks);
        ADD_FAILURE() << c.operation << ": no failure";
      } catch (const platform::FileError& e) {
        EXPECT_EQ(e.file(), page().string()) << c.operation;
        EXPECT_NE(e.reason().find(c.operation), std::string::npos) << e.reason();
      }
      EXPECT_EQ(fileBytes("page.html"), BytesOf("older page")) << c.operation;
      EXPECT_EQ(entries(), std::vector<std::string>{"page.html"}) << c.operation;
    }
  }
}

TEST_F(ProducedReplaceFaultsTest, AMakerThatFailsHalfWayLeavesTheOlderFile) {
  struct OutOfRounds : std::runtime_error {
    OutOfRounds() : std::runtime_error("out of rounds") {}
  };
  const std::function<void()> failures[] = {[] { throw OutOfRounds(); },
                                            // A file the maker reads is named as it is.
                                            [] { throw platform::FileError("CARD_LAN.DAT", "Input/output error"); }};
  for (const auto& fail : failures) {
    try {
      store::ReplaceFileProduced(page(), kWorkName, [&fail](const store::WriteBlock& write) {
        write(BytesOf("<p>first</p>"));
        fail();
      });
      ADD_FAILURE() << "no failure";
    } catch (const OutOfRounds&) {
    } catch (const platform::FileError& e) {
      EXPECT_EQ(e.file(), "CARD_LAN.DAT");
    }
    EXPECT_EQ(fileBytes("page.html"), BytesOf("older page"));
    EXPECT_EQ(entries(), std::vector<std::string>{"page.html"});
  }
}

}  // namespace
