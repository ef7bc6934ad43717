// The command line of both programs: one table of options per program, one parser, one
// printer of the help and the usage lines, and one set of exit statuses.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Exit statuses shared by both programs.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;       // a file that could not be read or written, no terminal
inline constexpr int kExitUsage = 2;         // an unknown option, a missing value, too many names
inline constexpr int kExitSignalBase = 128;  // ended by signal n: 128 + n, as the shell reports it

// One option of a program. Adding an option is adding a row to its program's table (and
// reading it where it is used).
struct OptionSpec {
  std::string_view name;        // "--format"
  char shortName = 0;           // 'h' for -h; 0 for none
  std::string_view valueName;   // "csv|json" when the option takes a value; empty otherwise
  std::string_view help;        // its line in --help's option list
  bool isCommand = false;       // chooses what the program does; one command at most
  std::string_view goesWith{};  // commands it is given with ("--export --report"); empty: any
};

struct ProgramSpec {
  std::string_view name;                // "cardlan"
  std::string_view version;             // "6.1"
  std::string_view synopsis;            // the usage lines, each ending in a line end
  std::string_view description;         // the text between the usage lines and the option list
  std::string (*epilogue)() = nullptr;  // the text after the option list, made only for --help
  std::span<const OptionSpec> options;  // besides --help and --version, which every program has
};

// A command line as read: the options given (in order, with their values) and the other
// arguments. A lone "-" is an argument (standard input or output where a file is named).
struct CommandLine {
  struct Given {
    std::string_view name;
    std::string value;
  };
  std::vector<Given> options;
  std::vector<std::string> operands;
  bool loneDashBeforeEnd = false;  // a "-" before "--", which names no game file

  bool has(std::string_view name) const;
  // The value given last for the option, if it was given.
  std::optional<std::string> value(std::string_view name) const;
  // The command given, if any.
  std::optional<std::string_view> command(const ProgramSpec& program) const;
};

// A command line that cannot be followed; its message names what is wrong.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads argv[1..]: options (long, short, "--name=value") may stand among the arguments;
// after "--" every argument is one. Throws UsageError.
CommandLine ParseCommandLine(std::span<char* const> arguments, const ProgramSpec& program);

// The whole --help text: usage lines, description, the option list, the epilogue.
std::string HelpText(const ProgramSpec& program);

// "name: message" on standard error.
void Complain(std::string_view program, const std::string& message);

// What a program does with a command line it has read; returns the exit status.
using ProgramMain = std::function<int(const CommandLine&)>;

// Reads the command line and answers --help and --version (status 1 when the answer
// cannot be written, a full disk for one); a usage error, from the parser or thrown
// by run, is named with the usage lines on standard error and status 2.
int RunProgram(int argc, char** argv, const ProgramSpec& program, const ProgramMain& run);

}  // namespace platform
