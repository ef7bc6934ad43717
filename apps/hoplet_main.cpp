// hoplet: converts version 5 data files of the golf score log to the current layouts.
#include "convert/convert.h"
#include "platform/terminal/app.h"

namespace {

constexpr char kUsage[] =
    "Usage: hoplet [--] [GAME-FILE]\n"
    "       hoplet --help | --version\n"
    "\n"
    "Converts the version 5 player file (PLAYER.DAT) and a version 5 game file\n"
    "(default CARD_LAN.DAT) in the data folder to the current layouts, keeping\n"
    "the original game file as CARD_LAN.~!~. COURSE.DAT is not touched. A game file\n"
    "that is already in the current layout is refused and nothing is changed.\n"
    "It needs a terminal of at least 80x25; its last screen stays in the terminal\n"
    "after it has ended. NO_COLOR set and not empty shows the screens without colours.\n"
    "The data folder is CARDLAN_DIR when set, else the current directory; a game file\n"
    "named with a folder is taken from that folder. -- ends the options, so a\n"
    "GAME-FILE after it may start with -.\n";

constexpr platform::AppInfo kHoplet{"hoplet", "1.0", kUsage, true};

}  // namespace

int main(int argc, char** argv) { return platform::RunInTerminal(argc, argv, kHoplet, convert::RunHoplet); }
