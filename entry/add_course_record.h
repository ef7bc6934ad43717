// Menu choice 2: the form that appends one course to COURSE.DAT.
#pragma once

#include "platform/console.h"
#include "store/shell_state.h"

namespace entry {

void AddCourseRecord(platform::Console& con, const store::ShellState& state);

}  // namespace entry
