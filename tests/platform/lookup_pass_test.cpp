// A lookup pass keeps what it found out about the data files' names, and must never answer
// from before a change: every change the program makes forgets what it touches, and so
// does taking the folder lock (another program may have changed the folder until then).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>

#include "platform/files/data_path.h"
#include "platform/files/file_system.h"
#include "platform/files/folder_lock.h"
#include "support/faulty_file_system.h"
#include "support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;

class LookupPassTest : public testing_support::DataFolderTest {
 protected:
  void make(const std::string& name, std::size_t bytes = 0) const {
    std::ofstream(folder() / name) << std::string(bytes, 'x');
  }
  fs::path at(const std::string& name) const { return folder() / name; }
};

TEST_F(LookupPassTest, WhatThePassKeptFollowsEveryChangeTheProgramMakes) {
  auto& files = platform::Files();
  const std::uint8_t tenBytes[10] = {};
  struct Case {
    const char* what;
    const char* before;  // a file there first, or nothing
    std::function<void()> change;
    const char* found;  // what COURSE.DAT resolves to afterwards
    std::int64_t size;  // its size afterwards, -1 when there is no file
  };
  const Case cases[] = {
      {"a rename to the upper-case name", "course.dat", [&] { files.rename(at("course.dat"), at("COURSE.DAT")); },
       "COURSE.DAT", 3},
      {"a removal", "course.dat", [&] { files.remove(at("course.dat")); }, "COURSE.DAT", -1},
      {"a removal of the entry", "course.dat", [&] { files.removeEntry(at("course.dat")); }, "COURSE.DAT", -1},
      {"the missing file made under the name it resolved to", nullptr, [&] { files.open(at("COURSE.DAT"), true); },
       "COURSE.DAT", 0},
      {"a file made in lower case", nullptr, [&] { files.open(at("course.dat"), true); }, "course.dat", 0},
      {"a working file made in lower case", nullptr, [&] { files.createExclusive(at("course.dat"), 0644); },
       "course.dat", 0},
      {"a write after making it", nullptr, [&] { files.open(at("COURSE.DAT"), true)->writeAt(0, std::span(tenBytes)); },
       "COURSE.DAT", 10},
      {"a cut", "COURSE.DAT", [&] { files.open(at("COURSE.DAT"), false)->truncate(1); }, "COURSE.DAT", 1},
  };
  for (const Case& c : cases) {
    for (const auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
    if (c.before) make(c.before, 3);
    platform::LookupPass pass;
    // Everything a start-up check asks before the change.
    const fs::path before = platform::ResolveDataFile(at("COURSE.DAT"));
    files.exists(before);
    files.status(before, platform::Links::DoNotFollow);
    files.readLink(before);
    c.change();
    const fs::path found = platform::ResolveDataFile(at("COURSE.DAT"));
    EXPECT_EQ(found, at(c.found)) << c.what;
    EXPECT_EQ(files.exists(found), c.size >= 0) << c.what;
    const auto st = files.status(found, platform::Links::Follow);
    EXPECT_EQ(st ? st->size : -1, c.size) << c.what;
  }
}

TEST_F(LookupPassTest, TakingTheFolderLockForgetsWhatAnotherProgramMayHaveChanged) {
  platform::LookupPass pass;
  ASSERT_EQ(platform::ResolveDataFile(at("COURSE.DAT")), at("COURSE.DAT"));
  ASSERT_FALSE(platform::Files().exists(at("COURSE.DAT")));
  make("course.dat", 3);  // by another program, before the lock
  make("COURSE.DAT", 5);
  const platform::FolderLock lock = platform::FolderLock::Take({folder()}, "cardlan or hoplet");
  EXPECT_EQ(platform::ResolveDataFile(at("course.dat")), at("course.dat"));
  EXPECT_EQ(platform::ResolveDataFile(at("COURSE.DAT")), at("COURSE.DAT"));
  const auto st = platform::Files().status(at("COURSE.DAT"), platform::Links::Follow);
  ASSERT_TRUE(st);
  EXPECT_EQ(st->size, 5);
}

// What the pass is for: a name the start-up checks resolve again and again is looked up
// once, and a folder changed by nothing but the program is not read again.
TEST_F(LookupPassTest, WithinAPassANameIsLookedUpOnce) {
  testing_support::FaultyFileSystem counting;
  testing_support::ScopedFileSystem use(counting);
  auto lookUpThrice = [&] {
    for (int i = 0; i < 3; ++i) platform::ResolveDataFile(at("Course.Dat"));
  };
  counting.failAt(0);
  lookUpThrice();
  const int withoutPass = counting.operations();
  counting.failAt(0);
  {
    platform::LookupPass pass;
    lookUpThrice();
  }
  EXPECT_EQ(counting.operations() * 3, withoutPass);
}

}  // namespace
