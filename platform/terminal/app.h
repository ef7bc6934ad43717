// The frame of a program run on a terminal: the command line's options (--help,
// --version, --), the check that there is a terminal at all, the console's start, and the
// way out on every kind of end (a file failure, a refusal, an interrupt, any other
// error), each with the terminal given back first.
#pragma once

#include <functional>
#include <string_view>

#include "platform/console.h"

namespace platform {

struct AppInfo {
  std::string_view name;     // "cardlan"
  std::string_view version;  // "6.1"
  std::string_view usage;    // the --help text; its first lines up to a blank line are the usage lines
  bool keepFinalScreen = false;
};

// Exit statuses beside the program's own.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;         // an unknown option, more than one argument
inline constexpr int kExitSignalBase = 128;  // ended by signal n: 128 + n, as the shell reports it

using AppMain = std::function<int(Console&, std::string_view gameFileArgument)>;

// One argument at most names the game file (handed on as it stands; empty when none).
// An argument starting with "-" before "--" is an option: --help and --version answer
// and end with 0, any other is refused with the usage lines and status 2, as is a second
// argument; nothing is created then.
int RunInTerminal(int argc, char** argv, const AppInfo& app, const AppMain& run);

}  // namespace platform
