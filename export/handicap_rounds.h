// The game files read as one history of rounds for the handicap index, their courses
// looked up in COURSE.DAT.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/world_handicap.h"
#include "store/records.h"

namespace exporting {

// The courses of COURSE.DAT in the data folder; none when it is missing (the program would
// create it empty), and none when it cannot be read, which is then named on standard
// error and sets `status` to 1.
std::vector<store::CourseRecord> CoursesOrNone(int& status);

// Appends the rounds of one game file (numbered `file` among the files named) and calls
// seen(its CourseName as stored) for each; throws platform::FileError naming the file (a
// course or player file named as a game file included), having appended none of its rounds.
void AppendRounds(const std::filesystem::path& path, int file, const std::vector<store::CourseRecord>& courses,
                  std::vector<rules::Round>& rounds, const std::function<void(std::string_view)>& seen = {});

}  // namespace exporting
