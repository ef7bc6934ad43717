// cardlan: the golf score log, run on the terminal it was started in; --export and
// --report read the data files for other programs and need no terminal.
#include <cstdlib>
#include <string>

#include "export/export.h"
#include "platform/files/data_folder.h"
#include "platform/terminal/app.h"
#include "shell/shell.h"
#include "shell/start_up.h"
#include "store/data_folder_names.h"

namespace {

constexpr char kUsage[] =
    "Usage: cardlan [--] [GAME-FILE]\n"
    "       cardlan --export games [--format csv|json] [--] [GAME-FILE...]\n"
    "       cardlan --export courses [--format csv|json]\n"
    "       cardlan --report PAGE.html [--] [GAME-FILE...]\n"
    "       cardlan --help | --version\n"
    "\n"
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
    "course of COURSE.DAT, to standard output: CSV with a header row (CR LF line ends)\n"
    "or, with --format json, one JSON object per line. --report writes one HTML page\n"
    "with each game file's summary and charts (- as PAGE.html: standard output).\n"
    "Both only read the data files and need no terminal; a file that cannot be read\n"
    "is named and the others are still exported (exit status 1; 2 for a usage error).\n"
    "\n"
    "Settings (environment):\n"
    "  CARDLAN_DIR     the data folder (default: the current folder)\n"
    "  CARDLAN_GOLFER  the golfer's name on the screens and printouts (at most 30\n"
    "                  characters); when unset, the account's full name (the passwd\n"
    "                  entry's name field up to its first comma), else the login name\n"
    "  CARDLAN_LPT1    printer port LPT1: a print queue name, or a device or file path\n"
    "                  starting with \"/\" or \".\" (default: the print spooler's default\n"
    "                  queue, else /dev/lp0)\n"
    "  CARDLAN_LPT2    printer port LPT2, likewise (default /dev/lp1)\n"
    "  NO_COLOR        when set and not empty, the screens are shown without colours\n";

// The usage text ends with the folder this run would use, and where that choice came from.
std::string UsageWithDataFolder() {
  const char* setting = std::getenv(store::kDataFolderSetting);
  bool set = setting != nullptr && *setting != '\0';
  return std::string(kUsage) + "\nData folder: " + platform::DataFolder(store::kDataFolderSetting).string() +
         (set ? " (from " + std::string(store::kDataFolderSetting) + ")\n" : std::string(" (the current directory)\n"));
}

}  // namespace

int main(int argc, char** argv) {
  if (auto status = exporting::RunExportCommand(argc, argv, shell::GolferNameFromSettings)) return *status;
  const std::string usage = UsageWithDataFolder();
  const platform::AppInfo cardlan{"cardlan", "6.1", usage, false};
  return platform::RunInTerminal(argc, argv, cardlan, shell::RunCardlan);
}
