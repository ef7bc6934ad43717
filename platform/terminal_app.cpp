/*
 * Wraps a program's main function with its command-line answers, terminal check and exit statuses.
 * Help and version are answered before the terminal check, so they also work with output
 * redirected. After that the console lives only inside the try block, and its end or failure is
 * turned into a status.
 */
#include "platform/terminal_app.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "platform/file_error.h"
#include "platform/terminal_console.h"

namespace platform {

namespace {

// Argument boundaries are lost: one argument "a b" and two arguments "a" and "b" give the same
// line.
std::string JoinArguments(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

void Complain(const AppInfo& app, const std::string& message) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(app.name.size()), app.name.data(), message.c_str());
}

}  // namespace

int RunInTerminal(int argc, char** argv, const AppInfo& app, const AppMain& run) {
  const std::string commandLine = JoinArguments(argc, argv);
  // The whole line is compared, so --help beside another argument goes on to the program.
  if (commandLine == "--help") {
    std::fwrite(app.usage.data(), 1, app.usage.size(), stdout);
    return 0;
  }
  if (commandLine == "--version") {
    std::printf("%.*s %.*s\n", static_cast<int>(app.name.size()), app.name.data(),
                static_cast<int>(app.version.size()), app.version.data());
    return 0;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Complain(app, "needs a terminal: start it in a terminal window, with its input and output not redirected");
    return kExitFailure;
  }
  // The console goes (giving the terminal back) before any message is printed.
  std::optional<TerminalConsole> console;
  try {
    // Built inside the try so that a failed start is reported like any other error; the reset in
    // the handler then finds it empty and does nothing.
    console.emplace(TerminalOptions{app.keepFinalScreen});
    const int status = run(*console, commandLine);
    console.reset();
    return status;
  } catch (const FileError& e) {
    console.reset();
    Complain(app, e.file() + ": " + e.reason());
  } catch (const QuitRequested& quit) {
    console.reset();
    // SIGINT is 2, which gives 130, the value of kExitInterrupted.
    return kExitSignalBase + quit.signal;
  } catch (const std::exception& e) {
    console.reset();
    Complain(app, e.what());
  }
  return kExitFailure;
}

}  // namespace platform
