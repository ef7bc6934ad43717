#include "platform/terminal/app.h"

#include <unistd.h>

#include <exception>
#include <optional>
#include <string>

#include "platform/files/file_error.h"
#include "platform/terminal/console.h"

namespace platform {

namespace {

// The game file argument: one at most, and not a lone "-" (which would be an option).
std::string GameFileOperand(const CommandLine& line) {
  if (line.loneDashBeforeEnd) throw UsageError("unknown option \"-\"");
  if (line.operands.size() > 1)
    throw UsageError("one game file at most can be named, not " + std::to_string(line.operands.size()));
  return line.operands.empty() ? std::string() : line.operands.front();
}

}  // namespace

int RunInTerminal(const CommandLine& line, const TerminalApp& app, const AppMain& run) {
  const std::string gameFile = GameFileOperand(line);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Complain(app.name, "needs a terminal: start it in a terminal window, with its input and output not redirected");
    return kExitFailure;
  }
  // The console goes (giving the terminal back) before any message is printed.
  std::optional<TerminalConsole> console;
  try {
    console.emplace(TerminalOptions{app.keepFinalScreen});
    const int status = run(*console, gameFile);
    console.reset();
    return status;
  } catch (const FileError& e) {
    console.reset();
    Complain(app.name, e.file() + ": " + e.reason());
  } catch (const QuitRequested& e) {
    console.reset();
    return kExitSignalBase + e.signal;
  } catch (const std::exception& e) {
    console.reset();
    Complain(app.name, e.what());
  }
  return kExitFailure;
}

}  // namespace platform
