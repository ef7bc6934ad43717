// The frame of a program run on a terminal: --help and --version, the check that there is
// a terminal at all, the console's start, and the way out on every kind of end (a file
// failure, an interrupt, any other error), each with the terminal given back first.
#pragma once

#include <functional>
#include <string_view>

#include "platform/console.h"

namespace platform {

struct AppInfo {
  std::string_view name;     // "cardlan"
  std::string_view version;  // "6.1"
  std::string_view usage;    // the --help text
  bool keepFinalScreen = false;
};

// Exit statuses beside the program's own.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitInterrupted = 130;  // Ctrl+C; a signal n ends with 128 + n, as shells report it
inline constexpr int kExitSignalBase = 128;

using AppMain = std::function<int(Console&, std::string_view commandLine)>;

// The command line handed on is every argument joined by blanks.
int RunInTerminal(int argc, char** argv, const AppInfo& app, const AppMain& run);

}  // namespace platform
