// The frame writer on every terminal type claimed, in each of its colour modes, in UTF-8
// and in an ASCII character set: random frames through the writer into a terminal
// emulation, every frame checked cell by cell (make bench runs it at length).
#include <gtest/gtest.h>

#include "bench/writer_property.h"

namespace {

constexpr int kFramesPerRun = 100;

TEST(FrameWriterOnClaimedTerminals, EveryFrameShowsWhatTheWriterWasTold) {
  std::uint64_t seed = 1;
  for (const std::string& term : bench::ClaimedTerminalTypes()) {
    for (const platform::ColorMode mode : bench::ColorModesOf(term)) {
      for (const bool utf8 : {true, false}) {
        const bench::WriterRun run{term, mode, utf8, kFramesPerRun, seed++};
        SCOPED_TRACE(term + " mode " + std::to_string(static_cast<int>(mode)) + (utf8 ? " UTF-8" : " ASCII"));
        const bench::WriterRunResult result = bench::RunWriterAgainstEmulator(run);
        EXPECT_EQ(result.failure, "");
        EXPECT_EQ(result.frames, kFramesPerRun);
      }
    }
  }
}

}  // namespace
