// The data files as the export reads them: opened read-only (never created), read a block
// at a time and cut into records as the program counts them (a trailing partial record is not one).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_line.h"
#include "store/records.h"

namespace exporting {

template <class Record>
struct RecordsOf {
  std::filesystem::path path;  // absolute, as found on disk
  std::vector<Record> records;

  std::string fileName() const { return path.filename().string(); }
};

// The game files named on the command line; none named is the one the program would open.
std::vector<std::string> GameFilesOf(const platform::CommandLine& line);

// Where the program would look for a data file typed as `typed` (a name without a folder
// lies in the data folder), found whatever the case of its name.
std::filesystem::path FoundDataFile(const std::filesystem::path& typed);

// The data files typed, each found as FoundDataFile finds it; one that cannot be looked for
// is named on standard error, left out, and makes `status` a failure.
std::vector<std::filesystem::path> FoundDataFiles(const std::vector<std::string>& typed, int& status);

// Throws platform::FileError naming the file when it cannot be opened or read.
RecordsOf<store::CourseRecord> ReadCourseFile(const std::filesystem::path& path);
// A game file named as the course or player file would be read as games of nonsense:
// throws platform::FileError ("not a game file").
void RefuseOtherDataFiles(const std::filesystem::path& path);

// Record 1, or the all-zero record (an Index of 0) when the file is missing or shorter.
store::PlayerRecord ReadPlayerRecord(const std::filesystem::path& path);

}  // namespace exporting
