/*
 * Runs lists of words through the command line parser and compares what it makes of them, using a
 * small program with four options. Read flattens either the parsed line or the usage error into
 * one string, so a case is just words and expected text. The help text is built from the same
 * ProgramSpec and compared whole.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An empty value name makes an option a flag, true marks options that exclude each other, and the
// last string lists the options of which one must be present, so --format alone is an error.
constexpr std::array<platform::OptionSpec, 4> kOptions = {{
    {"--export", 0, "KIND", "export", true},
    {"--report", 0, "PAGE", "report", true},
    {"--format", 0, "csv|json", "format", false, "--export --report"},
    {"--quiet", 'q', "", "a flag with a short name whose help is long enough", false},
}};

std::string Farewell() { return "Bye.\n"; }
const platform::ProgramSpec kProgram{"prog", "1.0", "Usage: prog [FILE]\n", "Does things.\n", Farewell, kOptions};

// What a command line reads as, written out: the options with their values, then the
// operands; or the usage error's message.
std::string Read(const std::vector<std::string>& words) {
  std::vector<std::string> copies = words;
  std::vector<char*> arguments;
  // The parser takes pointers to writable char, which the const words can't give. They point into
  // copies, which must outlive them and stay unchanged.
  for (auto& w : copies) arguments.push_back(w.data());
  try {
    const auto line = platform::ParseCommandLine(arguments, kProgram);
    std::string out;
    for (const auto& given : line.options) out += std::string(given.name) + "=" + given.value + " ";
    out += "|";
    for (const auto& operand : line.operands) out += " " + operand;
    // Set for a dash operand before the -- but not for one after it; a dash that is an option's
    // value is no operand at all.
    if (line.loneDashBeforeEnd) out += " (dash)";
    return out;
  } catch (const platform::UsageError& e) {
    return std::string("error: ") + e.what();
  }
}

TEST(CommandLine, ReadsOptionsValuesAndOperands) {
  struct Case {
    std::vector<std::string> words;
    std::string read;
  };
  // -h ends the reading, so a bad word after it goes unreported while one before it is an error.
  // Repeated options are all kept, in the order given.
  const Case cases[] = {
      {{}, "|"},
      {{"a.dat", "--export", "games", "b.dat"}, "--export=games | a.dat b.dat"},
      {{"--export=courses", "--format", "json", "--format=csv"}, "--export=courses --format=json --format=csv |"},
      {{"--export", "games", "--", "--format", "-x"}, "--export=games | --format -x"},
      {{"-q", "-", "--", "-"}, "--quiet= | - - (dash)"},
      {{"--", "-"}, "| -"},
      {{"--report", "-"}, "--report=- |"},
      {{"-h", "--bogus"}, "--help= |"},
      {{"--bogus", "-h"}, "error: unknown option \"--bogus\""},
      {{"-x"}, "error: unknown option \"-x\""},
      {{"-qq"}, "error: unknown option \"-qq\""},
      {{"--export"}, "error: --export needs KIND"},
      {{"--quiet=yes"}, "error: --quiet takes no value"},
      {{"--format", "csv"}, "error: --format goes only with --export --report"},
      {{"--export", "games", "--report", "p.html"}, "error: --export and --report cannot be given together"},
  };
  for (const auto& c : cases) {
    std::string words;
    for (const auto& w : c.words) words += w + " ";
    EXPECT_EQ(Read(c.words), c.read) << words;
  }
}

TEST(CommandLine, HelpListsEveryOptionInLinesOfAtMost79Columns) {
  const std::string help = platform::HelpText(kProgram);
  // The -h and -V lines come from HelpText itself, as kOptions has neither.
  EXPECT_EQ(help,
            "Usage: prog [FILE]\n"
            "\n"
            "Does things.\n"
            "\n"
            "Options:\n"
            "      --export KIND       export\n"
            "      --report PAGE       report\n"
            "      --format csv|json   format\n"
            "  -q, --quiet             a flag with a short name whose help is long enough\n"
            "  -h, --help              print this help and exit\n"
            "  -V, --version           print the program's name and version and exit\n"
            "\n"
            "Bye.\n");
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace
