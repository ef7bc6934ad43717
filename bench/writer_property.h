// The frame writer checked against a terminal emulation: long random sequences of screen
// changes (text, colours, boxes, fills, cursor moves, clears, resizes, a suspension) sent
// through the writer for one terminal type, its bytes fed to an emulation that does what
// that type's terminfo entry says, and after every frame the emulated screen compared
// with what the writer was told to show, cell by cell with colours, and the cursor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/terminal/colors.h"

namespace bench {

// The terminal types the program is claimed to work on.
const std::vector<std::string>& ClaimedTerminalTypes();

struct WriterRun {
  std::string term;
  platform::ColorMode mode = platform::ColorMode::Sixteen;
  bool utf8 = true;  // else an ASCII character set: the boxes come from the line-drawing set
  int frames = 0;
  std::uint64_t seed = 1;
};

struct WriterRunResult {
  int frames = 0;         // frames that matched
  std::size_t bytes = 0;  // sent in all
  std::string failure;    // what did not match, empty when every frame did
};

// The colour modes a terminal type can be run in (its own and the ones below it).
std::vector<platform::ColorMode> ColorModesOf(const std::string& term);

WriterRunResult RunWriterAgainstEmulator(const WriterRun& run);

}  // namespace bench
