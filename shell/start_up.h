// What the shell settles once at start-up: the game file, the golfer's name and the hint
// under the menu items.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace shell {

inline constexpr std::string_view kDefaultGameFile = "CARD_LAN.DAT";

struct GameFile {
  std::string shownName;            // blanks removed, upper case, CP437
  std::filesystem::path path;       // as typed; found on disk whatever the case of its name
};

// The command line after the program name names the game file; empty means CARD_LAN.DAT.
GameFile GameFileFromCommandLine(std::string_view commandLine);

// CARDLAN_GOLFER when set, else the account's full name (up to the first comma), else
// the login name; CP437, at most 30 characters, trailing blanks removed.
std::string GolferNameFromSettings();

// " Select ", the up and down arrows, a blank and a picture of the Enter key.
std::string MakeSelectHint();

}  // namespace shell
