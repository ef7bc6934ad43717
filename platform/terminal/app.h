// The frame of a program run on a terminal: the game file named on the command line, the
// check that there is a terminal at all, the console's start, and the way out on every
// kind of end (a file failure, a refusal, an interrupt, any other error), each with the
// terminal given back first.
#pragma once

#include <functional>
#include <string_view>

#include "platform/command_line.h"
#include "platform/console.h"

namespace platform {

struct TerminalApp {
  std::string_view name;  // "cardlan", for its messages
  bool keepFinalScreen = false;
};

using AppMain = std::function<int(Console&, std::string_view gameFileArgument)>;

// One argument at most names the game file (handed on as it stands; empty when none);
// a second one, or a "-" before "--", is a UsageError, thrown before anything is created.
int RunInTerminal(const CommandLine& line, const TerminalApp& app, const AppMain& run);

}  // namespace platform
