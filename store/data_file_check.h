// What in a game or course file shows it damaged, or written by something else: a length
// that is not a whole number of records, a record whose status word is above 2 (the next
// deletion would drop it unasked), a number that is not finite. Odd values the program
// itself or the converter can leave (holes played other than 9 or 18, a blank nines code)
// are not counted. The file is only read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace store {

struct DamagedFile {
  std::filesystem::path path;         // as found on disk
  std::vector<std::string> problems;  // each a short clause: "300 bytes: not a whole number of 256-byte records"
};

// Nothing when the file is sound or missing; platform::FileError naming it when it cannot
// be read.
std::optional<DamagedFile> CheckGameFile(const std::filesystem::path& path);
std::optional<DamagedFile> CheckCourseFile(const std::filesystem::path& path);

// One line for a message: "PATH: problem; problem (used as read, nothing changed)".
std::string DamageLine(const DamagedFile& damaged);

}  // namespace store
