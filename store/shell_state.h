// The state the shell rebuilds from the files on every pass of its main loop and hands to
// the screens. Only what a screen writes to a file outlives the pass.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/data_folder_names.h"
#include "store/records.h"

namespace store {

inline constexpr int kMaxGames = 90;
inline constexpr int kMaxCourses = 90;

// What the screens that save say, and the menu says of the choices that would, when the
// data files or their folder cannot be written.
inline constexpr const char* kReadOnlyRefusal = "The data files are read-only: nothing can be saved";

struct ShellState {
  std::string GameFileName;                // as shown: blanks removed, upper case
  std::filesystem::path GameFilePath;      // where the game file lies (folder kept as typed)
  std::filesystem::path DataFolder = ".";  // COURSE.DAT and PLAYER.DAT, and working files
  int GameCount = 0;
  int NextGameNumber = 1;
  int EighteenHoleCount = 0;
  int CourseCount = 0;
  std::vector<GameListEntry> GameList;  // entries 1..GameCount at GameList[0..]
  PlayerRecord Player;
  std::string GolferName;  // CP437, at most 30 characters
  std::string SelectHint;
  bool DataReadOnly = false;  // settled at start-up: the records can be looked at, not changed

  std::filesystem::path CourseFilePath() const { return DataFolder / kCourseFileName; }
  std::filesystem::path PlayerFilePath() const { return DataFolder / kPlayerFileName; }
  // Why nothing can be saved in this run, or nothing when the files can be written.
  std::optional<std::string> SaveRefusal() const {
    if (!DataReadOnly) return std::nullopt;
    return kReadOnlyRefusal;
  }
};

}  // namespace store
