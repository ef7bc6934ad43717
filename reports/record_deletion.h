// Menu choices 6 and 7: a game or a course chosen from a list, and its file compacted
// without it.
#pragma once

#include "platform/console.h"
#include "store/shell_state.h"

namespace reports {

void DeleteGameRecord(platform::Console& con, store::ShellState& state);
void DeleteCourseRecord(platform::Console& con, store::ShellState& state);

}  // namespace reports
