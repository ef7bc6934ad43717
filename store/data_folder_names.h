// The data folder that the golf log and its converter share: the setting (environment
// variable) that names it, and the programs that take turns in it, as messages name them.
#pragma once

#include <string_view>

namespace store {

inline constexpr const char* kDataFolderSetting = "CARDLAN_DIR";
inline constexpr std::string_view kDataFolderPrograms = "cardlan or hoplet";

// The data files beside the game files.
inline constexpr const char* kCourseFileName = "COURSE.DAT";
inline constexpr const char* kPlayerFileName = "PLAYER.DAT";

}  // namespace store
