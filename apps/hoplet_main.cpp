// hoplet: converts version 5 data files of the golf score log to the current layouts.
#include "convert/convert.h"
#include "platform/command_line.h"
#include "platform/terminal/app.h"

namespace {

// Unlike cardlan, hoplet has no options of its own to list, which matches the empty option table
// in main.
constexpr char kSynopsis[] =
    "Usage: hoplet [--] [GAME-FILE]\n"
    "       hoplet --help | --version\n";

// The settings are described here in the running text, because main gives no function for a
// separate settings part.
constexpr char kDescription[] =
    "Converts the version 5 player file (PLAYER.DAT) and a version 5 game file\n"
    "(default CARD_LAN.DAT) in the data folder to the current layouts, keeping\n"
    "the original game file as CARD_LAN.~!~. COURSE.DAT is not touched. A game file\n"
    "that is already in the current layout is refused and nothing is changed.\n"
    "It needs a terminal of at least 80x25; its last screen stays in the terminal\n"
    "after it has ended. NO_COLOR set and not empty shows the screens without\n"
    "colours. The data folder is CARDLAN_DIR when set, else the current directory;\n"
    "a game file named with a folder is taken from that folder. -- ends the\n"
    "options, so a GAME-FILE after it may start with -.\n";

// Every run that gets here goes to the screens, as there is no option to choose another way.
int RunCommand(const platform::CommandLine& line) {
  return platform::RunInTerminal(line, {"hoplet", true}, convert::RunHoplet);
}

}  // namespace

int main(int argc, char** argv) {
  // The nullptr stands where cardlan passes its settings function, and the empty braces where it
  // passes kOptions.
  const platform::ProgramSpec hoplet{"hoplet", "1.0", kSynopsis, kDescription, nullptr, {}};
  return platform::RunProgram(argc, argv, hoplet, RunCommand);
}
