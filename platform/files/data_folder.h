// The folder of the data files: the one the program's setting (an environment variable)
// names when it is set and not empty, else the current folder. Paths come back absolute,
// so that every message about a file names its folder too.
#pragma once

#include <filesystem>

namespace platform {

std::filesystem::path DataFolder(const char* setting);

// A data file's path: a name without a folder lies in the data folder; a name with a
// folder is taken as typed (from the current folder when relative).
std::filesystem::path InDataFolder(const std::filesystem::path& typed, const std::filesystem::path& dataFolder);

}  // namespace platform
