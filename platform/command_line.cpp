/*
 * Turns argv into options and operands checked against a program's table, then answers the two
 * shared options or hands the result to the program. Options are recorded under the long name from
 * their table row, and later steps look the row up again by that name. Parsing, the combination
 * rules and the program itself report a bad command line by throwing UsageError, which is caught
 * in one place and becomes a message, the usage lines and status 2.
 */
#include "platform/command_line.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

constexpr std::array<OptionSpec, 2> kEveryProgram = {{
    {"--help", 'h', "", "print this help and exit"},
    {"--version", 'V', "", "print the program's name and version and exit"},
}};

// Where an option's help starts in the option list; a longer option puts it on its own line.
constexpr std::size_t kHelpColumn = 26;

// Searches the shared table first, so a program's row that repeats a shared name or letter is
// never reached. The pointer leads into the table itself and lasts as long as that does; null
// means no row matched.
const OptionSpec* Find(const ProgramSpec& program, auto matches) {
  for (std::span<const OptionSpec> table : {std::span<const OptionSpec>(kEveryProgram), program.options})
    for (const auto& option : table)
      if (matches(option)) return &option;
  return nullptr;
}

// The option of a name the parser has found (every name given is one).
const OptionSpec& Named(const ProgramSpec& program, std::string_view name) {
  return *Find(program, [&](const OptionSpec& o) { return o.name == name; });
}

std::string Unknown(std::string_view argument) { return "unknown option \"" + std::string(argument) + "\""; }

// The words of a space-separated list.
std::vector<std::string_view> Words(std::string_view list) {
  std::vector<std::string_view> words;
  while (!list.empty()) {
    // Without a further space the word runs to the end of the list. A zero length, from a leading
    // or doubled space, adds no word, and the clamped removal below stops at the end.
    const std::size_t end = std::min(list.find(' '), list.size());
    if (end > 0) words.push_back(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return words;
}

// One command at most, and each option only with the commands it goes with.
void CheckCombinations(const CommandLine& line, const ProgramSpec& program) {
  std::optional<std::string_view> command;
  for (const auto& given : line.options) {
    if (!Named(program, given.name).isCommand) continue;
    if (command && *command != given.name)
      throw UsageError(std::string(*command) + " and " + std::string(given.name) + " cannot be given together");
    command = given.name;
  }
  // A second pass, because the command may stand after the options that depend on it.
  for (const auto& given : line.options) {
    const OptionSpec& option = Named(program, given.name);
    const auto partners = Words(option.goesWith);
    // An option tied to commands is also refused when no command was given at all.
    if (partners.empty() || (command && std::ranges::find(partners, *command) != partners.end())) continue;
    throw UsageError(std::string(option.name) + " goes only with " + std::string(option.goesWith));
  }
}

std::string OptionLine(const OptionSpec& option) {
  std::string line = option.shortName ? std::string("  -") + option.shortName + ", " : std::string(6, ' ');
  line += option.name;
  if (!option.valueName.empty()) line += " " + std::string(option.valueName);
  // At least two spaces part an option from its help: the 12 characters of "  -h, --help" get 14
  // spaces, while 25 or more move the help to the next line.
  line += line.size() + 1 < kHelpColumn ? std::string(kHelpColumn - line.size(), ' ')
                                        : "\n" + std::string(kHelpColumn, ' ');
  return line + std::string(option.help) + "\n";
}

// Writes the whole text to standard output; a failure (a full disk) is named, status 1.
int Answer(const ProgramSpec& program, const std::string& text) {
  // Cleared so that an older error is not reported; if the failure sets none, EIO stands in.
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // Text may still sit in the buffer after fwrite, so a full disk can show only here.
  const bool flushed = std::fflush(stdout) == 0;
  if (written && flushed && !std::ferror(stdout)) return kExitSuccess;
  Complain(program.name, std::string("standard output: ") + std::strerror(errno ? errno : EIO));
  return kExitFailure;
}

int RefuseUsage(const ProgramSpec& program, const std::string& message) {
  Complain(program.name, message);
  std::fwrite(program.synopsis.data(), 1, program.synopsis.size(), stderr);
  return kExitUsage;
}

}  // namespace

bool CommandLine::has(std::string_view name) const {
  return std::ranges::any_of(options, [&](const Given& g) { return g.name == name; });
}

std::optional<std::string> CommandLine::value(std::string_view name) const {
  std::optional<std::string> last;
  for (const auto& given : options)
    if (given.name == name) last = given.value;
  return last;
}

std::optional<std::string_view> CommandLine::command(const ProgramSpec& program) const {
  for (const auto& given : options)
    if (Named(program, given.name).isCommand) return given.name;
  return std::nullopt;
}

CommandLine ParseCommandLine(std::span<char* const> arguments, const ProgramSpec& program) {
  CommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The emptiness test must come before argument[0]; an empty argument counts as an operand.
    if (optionsEnded || argument.empty() || argument[0] != '-') {
      line.operands.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "-") {
      line.operands.emplace_back(argument);
      line.loneDashBeforeEnd = true;
      continue;
    }
    const bool isLong = argument.starts_with("--");
    const std::size_t equals = isLong ? argument.find('=') : std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    const OptionSpec* option = isLong ? Find(program, [&](const OptionSpec& o) { return o.name == name; })
                                      : Find(program, [&](const OptionSpec& o) {
                                          // Exactly two characters, so joined letters such as
                                          // "-hV" match nothing. Rows without a letter hold 0 and
                                          // are passed over.
                                          return o.shortName && name.size() == 2 && o.shortName == name[1];
                                        });
    if (option == nullptr) throw UsageError(Unknown(argument));
    CommandLine::Given given{option->name, {}};
    if (option->valueName.empty()) {
      if (equals != std::string_view::npos) throw UsageError(std::string(option->name) + " takes no value");
    } else if (equals != std::string_view::npos) {
      given.value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument becomes the value even when it begins with a dash, and the increment
      // keeps it from being read again as an option or operand.
      given.value = arguments[++i];
    } else {
      throw UsageError(std::string(option->name) + " needs " + std::string(option->valueName));
    }
    line.options.push_back(std::move(given));
    // The answers to --help and --version need nothing after them.
    if (option->name == "--help" || option->name == "--version") return line;
  }
  // The early return above skips this, so --help is answered even after two clashing commands.
  CheckCombinations(line, program);
  return line;
}

std::string HelpText(const ProgramSpec& program) {
  std::string text = std::string(program.synopsis) + "\n" + std::string(program.description) + "\nOptions:\n";
  for (const auto& option : program.options) text += OptionLine(option);
  for (const auto& option : kEveryProgram) text += OptionLine(option);
  if (const std::string epilogue = program.epilogue ? program.epilogue() : ""; !epilogue.empty())
    text += "\n" + epilogue;
  return text;
}

void Complain(std::string_view program, const std::string& message) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), message.c_str());
}

int RunProgram(int argc, char** argv, const ProgramSpec& program, const ProgramMain& run) {
  try {
    // Drops the program's own name; an argc of 0 or 1 gives an empty span.
    const auto arguments = argc > 1 ? std::span<char* const>(argv + 1, argv + argc) : std::span<char* const>();
    const CommandLine line = ParseCommandLine(arguments, program);
    if (line.has("--help")) return Answer(program, HelpText(program));
    if (line.has("--version"))
      return Answer(program, std::string(program.name) + " " + std::string(program.version) + "\n");
    // Called inside the try so that its UsageError is handled like the parser's; exceptions of
    // other types pass on to the caller.
    return run(line);
  } catch (const UsageError& e) {
    return RefuseUsage(program, e.what());
  }
}

}  // namespace platform
