#include "platform/files/data_path.h"

#include <gtest/gtest.h>

namespace {

// A folder reading is reused only while any later change must show in the folder's times.
TEST(FolderTimeSettled, ATimeOfWholeSecondsMustLieTwoSecondsBeforeTheReading) {
  struct Case {
    timespec folderTime, readingStart;
    bool settled;
  };
  const Case cases[] = {
      {{100, 500}, {100, 600}, true},   // fine-grained times: any later change moves them
      {{100, 600}, {100, 600}, false},  // changed within the reading's clock tick
      {{100, 0}, {100, 600}, false},    // whole seconds: a change later in second 100 keeps 100.0
      {{100, 0}, {101, 0}, false},      // two-second steps keep it through second 101
      {{100, 0}, {102, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::FolderTimeSettled(c.folderTime, c.readingStart), c.settled)
        << c.folderTime.tv_sec << "." << c.folderTime.tv_nsec << " read at " << c.readingStart.tv_sec << "."
        << c.readingStart.tv_nsec;
  }
}

}  // namespace
