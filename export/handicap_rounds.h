// The game files read as one history of rounds for the handicap index, their courses
// looked up in COURSE.DAT.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "rules/world_handicap.h"
#include "store/records.h"

namespace exporting {

// COURSE.DAT of the data folder; none when it is missing (the program would create it
// empty). Throws platform::FileError when it cannot be read.
std::vector<store::CourseRecord> CoursesForLookup();

// Appends the rounds of one game file (numbered `file` among the files named) and calls
// seen(round, record) for each; throws platform::FileError naming the file (a course or
// player file named as a game file included), having appended none of its rounds.
void AppendRounds(const std::filesystem::path& path, int file, const std::vector<store::CourseRecord>& courses,
                  std::vector<rules::Round>& rounds,
                  const std::function<void(const rules::Round&, const store::GameRecord&)>& seen = {});

}  // namespace exporting
