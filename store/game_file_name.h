// The game file named on the command line of either program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace store {

inline constexpr std::string_view kDefaultGameFile = "CARD_LAN.DAT";

struct GameFile {
  std::string shownName;            // blanks removed, upper case, CP437
  std::filesystem::path path;       // as typed; found on disk whatever the case of its name
};

// The command line after the program name names the game file; empty means CARD_LAN.DAT.
GameFile GameFileFromCommandLine(std::string_view commandLine);

}  // namespace store
