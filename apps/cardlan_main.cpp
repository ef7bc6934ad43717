// cardlan: the golf score log, run on the terminal it was started in; --export and
// --report read the data files for other programs and need no terminal.
#include <array>
#include <cstdlib>
#include <string>

#include "export/export.h"
#include "platform/command_line.h"
#include "platform/files/data_folder.h"
#include "platform/terminal/app.h"
#include "platform/text/cp437.h"
#include "shell/shell.h"
#include "shell/start_up.h"
#include "store/data_folder_names.h"

namespace {

// The options besides --help and --version; a new one is a row here, read where it is used.
constexpr auto kOptions = std::to_array<platform::OptionSpec>({
    {"--export", 0, "KIND", "write every game (games) or course (courses)", true},
    {"--format", 0, "FORMAT", "csv or json (--export), text or json (--handicap)", false, "--export --handicap"},
    {"--handicap", 0, "", "print the handicap index from the game records", true},
    {"--report", 0, "PAGE.html", "write the season report page (- for stdout)", true},
    {"--from", 0, "MM/DD/YYYY", "only the rounds from that day on", false, "--export --report"},
    {"--to", 0, "MM/DD/YYYY", "only the rounds up to that day", false, "--export --report"},
    {"--course", 0, "NAME", "only the rounds on that course (any case)", false, "--export --report"},
});

// ROUNDS stands for --from, --to and --course, which kDescription spells out. The text is written
// by hand and not built from kOptions, so a new option or a changed form has to be entered in both
// places.
constexpr char kSynopsis[] =
    "Usage: cardlan [--] [GAME-FILE]\n"
    "       cardlan --export games [--format csv|json] [ROUNDS] [--] [GAME-FILE...]\n"
    "       cardlan --export courses [--format csv|json]\n"
    "       cardlan --report PAGE.html [ROUNDS] [--] [GAME-FILE...]\n"
    "       cardlan --handicap [--format text|json] [--] [GAME-FILE...]\n"
    "       cardlan --help | --version\n";

// File names, defaults and limits, such as CARD_LAN.DAT, 90 games and 80x25, are plain text here.
// Nothing ties them to the code that uses them, so a change there has to be carried over by hand.
constexpr char kDescription[] =
    "A full-screen golf score log: courses, games, reviews, a summary, the handicap\n"
    "index and printed score cards. It needs a terminal of at least 80x25.\n"
    "\n"
    "GAME-FILE names the game file (default CARD_LAN.DAT); a new name starts a new\n"
    "game file, which is how a full one (90 games) is continued. The data files live\n"
    "in the data folder: the game file, COURSE.DAT and PLAYER.DAT. Missing ones are\n"
    "created empty; existing ones are found whatever the case of their names. A\n"
    "GAME-FILE with a folder in its name is taken from that folder. -- ends the\n"
    "options, so a GAME-FILE after it may start with -.\n"
    "\n"
    "--export writes every game of the game files (default CARD_LAN.DAT), or every\n"
    "course of COURSE.DAT, to standard output: CSV with a header row (CR LF line\n"
    "ends) or, with --format json, one JSON object per line. --report writes one\n"
    "HTML page about the rounds in date order: strokes, the index, scoring, the\n"
    "courses and their holes, bests, putts, greens, fairways and the months (- as\n"
    "PAGE.html: standard output). ROUNDS (--from, --to, --course) chooses the\n"
    "rounds of both; a game without a date that reads takes the one before's. Both\n"
    "only read the data files and need no terminal; a file that cannot be read is\n"
    "named and the others are still exported (exit status 1; 2 for a usage error).\n"
    "\n"
    "--handicap prints the World Handicap System index worked out from the games of\n"
    "the game files (several are one history), the low index and the cap in force,\n"
    "and the most recent 20 scores with those that count marked; --format json\n"
    "lists every score.\n";

// CARDLAN_DIR is spelled out here while the code below reads it through store::kDataFolderSetting,
// so the two names must stay the same. The text ends with a line end, on which
// SettingsWithDataFolder relies when it adds its own line.
constexpr char kSettings[] =
    "Settings (environment):\n"
    "  CARDLAN_DIR     the data folder (default: the current folder)\n"
    "  CARDLAN_GOLFER  the golfer's name on the screens and printouts (at most 30\n"
    "                  characters); when unset, the account's full name (the\n"
    "                  passwd entry's name field up to its first comma), else the\n"
    "                  login name\n"
    "  CARDLAN_LPT1    printer port LPT1: a print queue name, or a device or file\n"
    "                  path starting with \"/\" or \".\" (default: the print\n"
    "                  spooler's default queue, else /dev/lp0)\n"
    "  CARDLAN_LPT2    printer port LPT2, likewise (default /dev/lp1)\n"
    "  NO_COLOR        when set and not empty, the screens are shown without colours\n";

// The help ends with the folder this run would use, and where that choice came from.
std::string SettingsWithDataFolder() {
  // getenv gives null for a variable that is not set; otherwise the text belongs to the
  // environment and is not to be freed.
  const char* setting = std::getenv(store::kDataFolderSetting);
  // An empty value counts as not set, so CARDLAN_DIR= is reported as the current directory. This
  // test is made apart from the choice in platform::DataFolder, and the two must agree or the help
  // names the wrong origin.
  bool set = setting != nullptr && *setting != '\0';
  // kSettings already ends its last line, so the line end in front of "Data folder" leaves one
  // blank line between them.
  return std::string(kSettings) + "\nData folder: " + platform::DataFolder(store::kDataFolderSetting).string() +
         (set ? " (from " + std::string(store::kDataFolderSetting) + ")\n" : std::string(" (the current directory)\n"));
}

// The tests run in order and the first option present decides, so --export would win over --report
// if both got this far. The int of the chosen branch goes back to platform::RunProgram, which
// called this function.
int RunCommand(const platform::CommandLine& line) {
  if (line.has("--export")) return exporting::RunExport(line);
  // The golfer's name comes in code page 437, as the conversion shows, and is turned into UTF-8
  // for the page. It is looked up in this branch only.
  if (line.has("--report")) return exporting::RunReport(line, platform::Cp437ToUtf8(shell::GolferNameFromSettings()));
  if (line.has("--handicap")) return exporting::RunHandicap(line);
  // Reached when none of the three options is given, with or without a GAME-FILE; the whole line
  // is handed on so that the file name goes with it.
  return platform::RunInTerminal(line, {"cardlan", false}, shell::RunCardlan);
}

}  // namespace

int main(int argc, char** argv) {
  // SettingsWithDataFolder is handed over as a function, not as finished text, so the data folder
  // is worked out only if the settings text is asked for.
  const platform::ProgramSpec cardlan{"cardlan", "6.1", kSynopsis, kDescription, SettingsWithDataFolder, kOptions};
  // RunCommand is passed as a callback and takes a CommandLine, so it never handles argv itself.
  return platform::RunProgram(argc, argv, cardlan, RunCommand);
}
