// The golf log itself: start-up, the main loop that rereads the data files on every pass,
// the main menu with its clock, and the dispatch to the screens.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace shell {

// Runs the program until the menu's quit choice; the argument is the command line after
// the program name (the game file's name, or empty). Returns the exit status.
int RunCardlan(platform::Console& con, std::string_view commandLine);

}  // namespace shell
