// cardlan: the golf score log, run on the terminal it was started in.
#include "platform/terminal_app.h"
#include "shell/shell.h"

namespace {

constexpr char kUsage[] =
    "Usage: cardlan [GAME-FILE]\n"
    "       cardlan --help | --version\n"
    "\n"
    "A full-screen golf score log: courses, games, reviews, a summary, the handicap\n"
    "index and printed score cards. It needs a terminal of at least 80x25.\n"
    "\n"
    "GAME-FILE names the game file (default CARD_LAN.DAT); a new name starts a new\n"
    "game file, which is how a full one (90 games) is continued. The data files live\n"
    "in the current directory: the game file, COURSE.DAT and PLAYER.DAT. Missing ones\n"
    "are created empty; existing ones are found whatever the case of their names.\n"
    "\n"
    "Settings (environment):\n"
    "  CARDLAN_GOLFER  the golfer's name on the screens and printouts (at most 30\n"
    "                  characters); when unset, the account's full name (the passwd\n"
    "                  entry's name field up to its first comma), else the login name\n"
    "  CARDLAN_LPT1    printer port LPT1: a print queue name, or a device or file path\n"
    "                  starting with \"/\" or \".\" (default: the print spooler's default\n"
    "                  queue, else /dev/lp0)\n"
    "  CARDLAN_LPT2    printer port LPT2, likewise (default /dev/lp1)\n"
    "  NO_COLOR        when set and not empty, the screens are shown without colours\n";

constexpr platform::AppInfo kCardlan{"cardlan", "6.1", kUsage, false};

}  // namespace

int main(int argc, char** argv) { return platform::RunInTerminal(argc, argv, kCardlan, shell::RunCardlan); }
