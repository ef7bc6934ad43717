#include "platform/terminal/app.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_error.h"
#include "platform/terminal/console.h"

namespace platform {

namespace {

void Complain(const AppInfo& app, const std::string& message) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(app.name.size()), app.name.data(), message.c_str());
}

// The usage lines: the help text up to its first blank line.
std::string_view UsageLines(const AppInfo& app) {
  const std::size_t end = app.usage.find("\n\n");
  return end == std::string_view::npos ? app.usage : app.usage.substr(0, end + 1);
}

int RefuseCommandLine(const AppInfo& app, const std::string& message) {
  Complain(app, message);
  const std::string_view usage = UsageLines(app);
  std::fwrite(usage.data(), 1, usage.size(), stderr);
  return kExitUsage;
}

// What the command line asks for: an answer printed and a status, or a run with the
// game file argument.
struct CommandLine {
  std::optional<int> status;
  std::string gameFile;
};

CommandLine ReadCommandLine(int argc, char** argv, const AppInfo& app) {
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (optionsEnded || argument.empty() || argument[0] != '-') {
      operands.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help") {
      std::fwrite(app.usage.data(), 1, app.usage.size(), stdout);
      return {0, {}};
    } else if (argument == "--version") {
      std::printf("%.*s %.*s\n", static_cast<int>(app.name.size()), app.name.data(),
                  static_cast<int>(app.version.size()), app.version.data());
      return {0, {}};
    } else {
      return {RefuseCommandLine(app, "unknown option \"" + argument + "\""), {}};
    }
  }
  if (operands.size() > 1)
    return {RefuseCommandLine(app, "one game file at most can be named, not " + std::to_string(operands.size())), {}};
  return {std::nullopt, operands.empty() ? std::string() : operands.front()};
}

}  // namespace

int RunInTerminal(int argc, char** argv, const AppInfo& app, const AppMain& run) {
  const CommandLine commandLine = ReadCommandLine(argc, argv, app);
  if (commandLine.status) return *commandLine.status;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Complain(app, "needs a terminal: start it in a terminal window, with its input and output not redirected");
    return kExitFailure;
  }
  // The console goes (giving the terminal back) before any message is printed.
  std::optional<TerminalConsole> console;
  try {
    console.emplace(TerminalOptions{app.keepFinalScreen});
    const int status = run(*console, commandLine.gameFile);
    console.reset();
    return status;
  } catch (const FileError& e) {
    console.reset();
    Complain(app, e.file() + ": " + e.reason());
  } catch (const QuitRequested& e) {
    console.reset();
    return kExitSignalBase + e.signal;
  } catch (const std::exception& e) {
    console.reset();
    Complain(app, e.what());
  }
  return kExitFailure;
}

}  // namespace platform
