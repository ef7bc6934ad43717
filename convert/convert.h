// The conversion utility: version 5 player and game files rewritten in the current
// layouts, the old game file kept under a backup name.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace convert {

// Runs the whole conversion; the argument is the command line after the program name.
// Returns the exit status: 0 when converted, 1 when refused (after an error box and a
// key). A file failure throws platform::FileError, each file left as it was or converted.
int RunHoplet(platform::Console& con, std::string_view commandLine);

}  // namespace convert
