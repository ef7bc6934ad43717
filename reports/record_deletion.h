// Menu choices 6 and 7: a game or a course chosen from a list, and its file compacted
// without it.
#pragma once

#include "platform/console.h"
#include "store/shell_state.h"

namespace reports {

// Each changes only its data file; the counts are read from the file again after.
void DeleteGameRecord(platform::Console& con, const store::ShellState& state);
void DeleteCourseRecord(platform::Console& con, const store::ShellState& state);

}  // namespace reports
