// The game file named on the command line of either program, and the names that can
// never be one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace store {

inline constexpr std::string_view kDefaultGameFile = "CARD_LAN.DAT";
// The converter keeps the unconverted game file under this name, in the data folder.
inline constexpr const char* kConverterBackupName = "CARD_LAN.~!~";

struct GameFile {
  std::string shownName;       // blanks removed, upper case, CP437
  std::filesystem::path path;  // as typed; found on disk whatever the case of its name
};

// COURSE.DAT, PLAYER.DAT or a working or backup name of either program, whatever its
// case (the folder is not looked at).
bool IsOwnFileName(const std::filesystem::path& path);

// The command line after the program name names the game file; empty means CARD_LAN.DAT.
GameFile GameFileFromCommandLine(std::string_view commandLine);

// Why the file cannot be taken for a game file, or nothing when it can: its name (in any
// folder, whatever its case, or the name a link leads to) is COURSE.DAT, PLAYER.DAT or a
// working or backup name of either program, or it is the data folder's course or player
// file under another name, or what stands under it is not a regular file (a folder, a
// device, a link to nothing). A missing file can be a game file: it is created empty.
std::optional<std::string> GameFileRefusal(const GameFile& gameFile, const std::filesystem::path& dataFolder);

}  // namespace store
