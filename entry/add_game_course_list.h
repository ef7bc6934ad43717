// The course list that opens a new game: every course of COURSE.DAT by number, and the
// number of the course played.
#pragma once

#include <optional>

#include "platform/console.h"
#include "store/records.h"
#include "store/shell_state.h"

namespace entry {

// The chosen course's record, or nullopt when the golfer quits (0, Q, or a number above
// the count).
std::optional<store::CourseRecord> ChooseGameCourse(platform::Console& con, const store::ShellState& state);

}  // namespace entry
