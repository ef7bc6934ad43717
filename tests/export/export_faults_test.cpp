// The export and the report with a failure injected at each file operation in turn, alone,
// staying down from there (a kill) and as a torn write before a kill: each ends with status 1 and a message naming the
// file and the operation, never changes a data file, and the report leaves the page it replaces whole (the old one or
// the new one) with no working file beside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "export/export.h"
#include "export/export_fixture.h"
#include "platform/command_line.h"
#include "store/bytes.h"
#include "support/faulty_file_system.h"
#include "support/headless_fixture.h"
#include "support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FaultyFileSystem;
using testing_support::ScopedFileSystem;

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs the call with standard output and error going to two files of `folder`, the same
// two every time (the export looks at where its output goes, and the operations it makes
// to look are named by those files).
Outcome Captured(const fs::path& folder, const std::function<int()>& call) {
  const fs::path out = folder / "captured.out", err = folder / "captured.err";
  std::fflush(stdout);
  std::fflush(stderr);
  const int savedOut = ::dup(STDOUT_FILENO), savedErr = ::dup(STDERR_FILENO);
  const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(outFd, STDOUT_FILENO);
  ::dup2(errFd, STDERR_FILENO);
  Outcome outcome;
  std::string escaped;
  try {
    outcome.status = call();
  } catch (const std::exception& e) {
    escaped = std::string("escaped: ") + e.what();  // the program would end on it
  }
  std::fflush(stdout);
  std::fflush(stderr);
  ::dup2(savedOut, STDOUT_FILENO);
  ::dup2(savedErr, STDERR_FILENO);
  for (int fd : {savedOut, savedErr, outFd, errFd}) ::close(fd);
  outcome.out = export_test::ReadText(out);
  outcome.err = export_test::ReadText(err) + escaped;
  return outcome;
}

platform::CommandLine Command(std::string_view option, const std::string& value,
                              std::vector<std::string> operands = {}) {
  platform::CommandLine line;
  line.options.push_back({option, value});
  line.operands = std::move(operands);
  return line;
}

struct Case {
  const char* name;
  platform::CommandLine line;
  bool report;
};

class ExportFaultsTest : public testing_support::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    env.unset("CARDLAN_DIR");
    export_test::WriteSeasons(folder());
    char pattern[] = "/tmp/cardlan-capture-XXXXXX";
    captures = mkdtemp(pattern);
  }
  void TearDown() override {
    fs::remove_all(captures);
    DataFolderTest::TearDown();
  }
  std::map<std::string, std::string> listing() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder()))
      files[e.path().filename().string()] = export_test::ReadText(e.path());
    return files;
  }
  Outcome run(const Case& c) {
    return Captured(captures, [&] {
      ScopedFileSystem use(faulty);
      return c.report ? exporting::RunReport(c.line, "Pat") : exporting::RunExport(c.line);
    });
  }

  testing_support::ScopedEnvironment env;
  FaultyFileSystem faulty;
  fs::path captures;
};

TEST_F(ExportFaultsTest, EveryFailingOperationIsNamedAndChangesNoDataFile) {
  const Case cases[] = {
      {"games as CSV", Command("--export", "games", {"CARD_LAN.DAT", "card2026.dat"}), false},
      {"courses", Command("--export", "courses"), false},
      {"the report", Command("--report", "season.html", {"CARD_LAN.DAT", "card2026.dat"}), true},
  };
  export_test::WriteBytes(folder() / "season.html", {'o', 'l', 'd'});
  for (const Case& c : cases) {
    faulty.failAt(0);
    const auto before = listing();
    const Outcome clean = run(c);
    ASSERT_EQ(clean.status, 0) << c.name << ": " << clean.err;
    const auto written = listing();
    const std::vector<std::string> steps = faulty.log();
    ASSERT_FALSE(steps.empty()) << c.name;
    for (std::size_t n = 1; n <= steps.size(); ++n) {
      for (const auto& [stayDown, torn] : {std::pair{false, false}, {true, false}, {true, true}}) {
        if (torn && !steps[n - 1].starts_with("write")) continue;
        const std::string what = std::string(c.name) + ", failing at " + steps[n - 1] +
                                 (torn       ? " torn, then killed"
                                  : stayDown ? " and after"
                                             : "");
        export_test::WriteBytes(folder() / "season.html", {'o', 'l', 'd'});
        faulty.failAt(static_cast<int>(n), stayDown, torn);
        const Outcome failed = run(c);
        // The failure is named; with the disk down, the first operation to reach the top may
        // be a later one.
        const bool named =
            failed.err.find("injected failure at " + (stayDown ? std::string() : steps[n - 1])) != std::string::npos;
        if (named) {
          EXPECT_EQ(failed.status, 1) << what << ": " << failed.err;
          EXPECT_NE(failed.err.find("cardlan: "), std::string::npos) << what;
        } else {
          // Only the look for damage in the data files may pass over a failure, and then
          // the run is the one without it.
          EXPECT_FALSE(stayDown) << what << ": " << failed.err;
          EXPECT_EQ(failed.status, 0) << what << ": " << failed.err;
          EXPECT_EQ(failed.out, clean.out) << what;
          EXPECT_EQ(failed.err, clean.err) << what;
        }
        // Nothing but the page changes, and the page is the old one or the whole new one.
        auto now = listing();
        if (c.report) {
          // A game file that could not be read leaves a whole page without its season.
          const std::string& page = now["season.html"];
          EXPECT_TRUE(page == "old" || page == written.at("season.html") ||
                      (page.starts_with("<!DOCTYPE html>") && page.ends_with("</html>\n")))
              << what << ": " << page.substr(0, 40) << "..." << page.substr(page.size() > 40 ? page.size() - 40 : 0);
          now["season.html"] = before.at("season.html");
        }
        // A kill may leave the page's working file; the next report clears it away.
        const bool leftWorkingFile = std::erase_if(now, [](const auto& e) { return e.first.ends_with(".$!$"); }) > 0;
        EXPECT_TRUE(stayDown || !leftWorkingFile) << what;
        EXPECT_EQ(now, before) << what;
        if (leftWorkingFile) {
          faulty.failAt(0);
          EXPECT_EQ(run(c).status, 0) << what << ", run again";
          for (const auto& [name, bytes] : listing()) EXPECT_FALSE(name.ends_with(".$!$")) << what << ": " << name;
        }
        if (HasFailure()) return;
      }
    }
  }
}

// A game file that fails part way through the report's reading of its rounds (after the
// index's pass read them) adds none of them: the page is the one of the other file alone,
// without a mark, hole, course or season of it. Its course is not on file, so that the
// index is the same either way.
TEST_F(ExportFaultsTest, AFileFailingWhileItsRoundsAreReadAddsNoneOfThem) {
  std::vector<store::GameRecord> early, late;
  for (int n = 0; n < 10; ++n) {
    auto g = export_test::Game("PEBBLE BEACH", 18, static_cast<float>(80 + n % 5), 0);
    g.GameDate = store::Padded("05/" + std::to_string(10 + n) + "/25", store::kGameDateWidth);
    early.push_back(g);
  }
  for (int n = 0; n < 100; ++n) {  // two blocks of the reader
    auto g = export_test::Game("LINKS", 18, 36, 0);
    g.GameDate = store::Padded("06/01/26", store::kGameDateWidth);
    for (auto& hole : g.Holes) hole = {4, 2};
    late.push_back(g);
  }
  export_test::WriteBytes(folder() / "EARLY.DAT", export_test::FileOf(early));
  export_test::WriteBytes(folder() / "LATE.DAT", export_test::FileOf(late));
  const Case alone{"alone", Command("--report", "alone.html", {"EARLY.DAT"}), true};
  const Case both{"both", Command("--report", "both.html", {"EARLY.DAT", "LATE.DAT"}), true};
  faulty.failAt(0);
  ASSERT_EQ(run(alone).status, 0);
  faulty.failAt(0);
  ASSERT_EQ(run(both).status, 0);
  // The second read of its records in the last pass over them.
  const std::vector<std::string> steps = faulty.log();
  const auto lastOpen = std::find(steps.rbegin(), steps.rend(), "open for reading LATE.DAT");
  ASSERT_NE(lastOpen, steps.rend());
  auto read = std::find(lastOpen.base(), steps.end(), "read LATE.DAT");
  ASSERT_NE(read, steps.end());
  read = std::find(read + 1, steps.end(), "read LATE.DAT");
  ASSERT_NE(read, steps.end());
  faulty.failAt(static_cast<int>(read - steps.begin()) + 1, false);
  const Outcome failed = run(both);
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("LATE.DAT: injected failure at read LATE.DAT"), std::string::npos) << failed.err;
  const std::string page = export_test::ReadText(folder() / "both.html");
  const std::string other = export_test::ReadText(folder() / "alone.html");
  EXPECT_NE(page.find("10 rounds in 1 game file"), std::string::npos);
  EXPECT_EQ(page, other);
}

// A page of many blocks that fails at a write in the middle (torn, as on a full disk)
// leaves the older page and no working file, and names the page.
TEST_F(ExportFaultsTest, APageFailingHalfWrittenLeavesTheOlderOne) {
  std::vector<store::GameRecord> games;
  for (int n = 0; n < 300; ++n) {
    auto g = export_test::Game("PEBBLE BEACH", 18, static_cast<float>(75 + n % 11), 0);
    g.GameDate =
        store::Padded("0" + std::to_string(1 + n % 9) + "/1" + std::to_string(n % 10) + "/25", store::kGameDateWidth);
    games.push_back(g);
  }
  export_test::WriteBytes(folder() / "MANY.DAT", export_test::FileOf(games));
  const Case many{"many", Command("--report", "season.html", {"MANY.DAT"}), true};
  export_test::WriteBytes(folder() / "season.html", {'o', 'l', 'd'});
  faulty.failAt(0);
  ASSERT_EQ(run(many).status, 0);
  std::vector<std::size_t> writes;  // of the working file
  for (std::size_t i = 0; i < faulty.log().size(); ++i)
    if (faulty.log()[i].starts_with("write ") && faulty.log()[i].ends_with(".$!$")) writes.push_back(i);
  ASSERT_GE(writes.size(), 3u) << "the page is written in blocks";
  // Alone, and staying down: the writes the page's elements make as they close fail too.
  for (bool stayDown : {false, true}) {
    export_test::WriteBytes(folder() / "season.html", {'o', 'l', 'd'});
    faulty.failAt(static_cast<int>(writes[1]) + 1, stayDown, true);
    const Outcome failed = run(many);
    EXPECT_EQ(failed.status, 1) << stayDown;
    EXPECT_NE(failed.err.find("season.html: injected failure at write"), std::string::npos) << failed.err;
    EXPECT_EQ(export_test::ReadText(folder() / "season.html"), "old") << stayDown;
    // Down for good, the working file cannot be removed either, as after a kill.
    if (stayDown) continue;
    for (const auto& [name, text] : listing()) EXPECT_FALSE(name.ends_with(".$!$")) << name;
  }
}

}  // namespace
