// What the program writes besides its records (a report page, a page printed to a file)
// must never land on a data file: not under its name, not through a link, not through a
// second name of the same file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace store {

// The data files of a run: the data folder (COURSE.DAT, PLAYER.DAT, working files) and
// the game files in use, wherever they lie.
struct DataFiles {
  std::filesystem::path dataFolder;
  std::vector<std::filesystem::path> gameFiles;
};

// The name of the data file that writing to `output` would change, or nothing when it
// would change none. A data file is a game file in use, and in the data folder or a game
// file's folder any file whose name ends in .DAT (whatever its case), is one of the
// program's working or backup names or is a game file's name in another case. The output is looked at under its own
// name, at the end of its chain of links, and as a file (a hard link to a data file is one).
std::optional<std::string> DataFileAt(const std::filesystem::path& output, const DataFiles& files);

}  // namespace store
