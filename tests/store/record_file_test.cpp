#include "store/record_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/files/file_error.h"
#include "store/records.h"
#include "support/faulty_file_system.h"
#include "support/headless_fixture.h"

namespace {

using namespace store;

class RecordFileTest : public testing_support::DataFolderTest {};

TEST_F(RecordFileTest, CountIgnoresPartialRecordAndAppendCoversIt) {
  writeFile("COURSE.DAT", std::vector<std::uint8_t>(200, 0xAA));
  RecordFile f("COURSE.DAT", 128);
  EXPECT_EQ(f.count(), 1);
  CourseRecord c;
  c.CourseName = "NEW";
  f.put(f.count() + 1, c);
  EXPECT_EQ(f.count(), 2);
  auto bytes = fileBytes("COURSE.DAT");
  ASSERT_EQ(bytes.size(), 256u);
  EXPECT_EQ(bytes[128], 'N');
}

TEST_F(RecordFileTest, FindsLowerCaseNamesAndCreatesUpperCase) {
  writeFile("player.dat", std::vector<std::uint8_t>(128, 0));
  RecordFile p("PLAYER.DAT", 128);
  EXPECT_EQ(p.path().filename(), "player.dat");
  RecordFile g("card_lan.dat", 256);
  EXPECT_EQ(g.path().filename(), "CARD_LAN.DAT");
  EXPECT_TRUE(fileExists("CARD_LAN.DAT"));
  EXPECT_EQ(g.count(), 0);
}

// A record whose flush fails is reported and taken back out, so a golfer who types it
// again does not end up with it twice.
TEST_F(RecordFileTest, AFailedFlushTakesTheRecordBackOut) {
  writeFile("COURSE.DAT", std::vector<std::uint8_t>(200, 0xAA));
  testing_support::FaultyFileSystem faulty;
  testing_support::ScopedFileSystem use(faulty);
  RecordFile f("COURSE.DAT", 128);
  for (int step = 1;; ++step) {
    faulty.failAt(step, /*stayDown=*/false);
    store::CourseRecord c;
    c.CourseName = "NEW";
    try {
      f.putDurably(2, c);
    } catch (const platform::FileError&) {
      // The whole record stays as it was; the stray bytes behind it are not a record.
      auto bytes = fileBytes("COURSE.DAT");
      EXPECT_EQ(bytes.size(), 200u) << "failing step " << step << ": " << faulty.log().back();
      EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 128), std::vector<std::uint8_t>(128, 0xAA));
      continue;
    }
    EXPECT_GT(step, 1);
    break;
  }
  EXPECT_EQ(fileBytes("COURSE.DAT").size(), 256u);
}

// A file system that refuses every opening for writing, as a read-only mount or another
// user's folder does.
class NoWritingFileSystem : public testing_support::FaultyFileSystem {
 public:
  std::unique_ptr<platform::OpenFile> open(const std::filesystem::path& path, bool) override {
    throw platform::FileError(path.string(), "Read-only file system", EROFS);
  }
};

TEST_F(RecordFileTest, AFileThatCannotBeWrittenIsReadAndEveryChangeFailsWithTheReason) {
  writeFile("COURSE.DAT", std::vector<std::uint8_t>(300, 0x41));
  NoWritingFileSystem readOnly;
  testing_support::ScopedFileSystem use(readOnly);
  RecordFile courses("COURSE.DAT", 128);
  EXPECT_EQ(courses.count(), 2);
  EXPECT_EQ(courses.read(2)[127], 0x41);
  RecordFile missing("CARD_LAN.DAT", 256);  // cannot be made: read as empty
  EXPECT_EQ(missing.count(), 0);
  for (RecordFile* file : {&courses, &missing}) {
    try {
      file->writeDurably(file->count() + 1, std::vector<std::uint8_t>(256, 0));
      ADD_FAILURE() << file->path() << " was written";
    } catch (const platform::FileError& e) {
      EXPECT_EQ(e.reason(), "Read-only file system") << file->path();
    }
  }
  EXPECT_EQ(fileBytes("COURSE.DAT"), std::vector<std::uint8_t>(300, 0x41));
  EXPECT_FALSE(fileExists("CARD_LAN.DAT"));
}

}  // namespace
