// The state the shell rebuilds from the files on every pass of its main loop and hands to
// the screens. Only what a screen writes to a file outlives the pass.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/data_folder_names.h"
#include "store/records.h"

namespace store {

inline constexpr int kMaxGames = 90;
inline constexpr int kMaxCourses = 90;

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

  std::filesystem::path CourseFilePath() const { return DataFolder / kCourseFileName; }
  std::filesystem::path PlayerFilePath() const { return DataFolder / kPlayerFileName; }
};

}  // namespace store
