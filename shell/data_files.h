// One pass's reading of the data files: the game file's count and list, COURSE.DAT's
// count and record 1 of PLAYER.DAT. Missing files are created empty.
#pragma once

#include "store/shell_state.h"

namespace shell {

// Rebuilds GameCount, NextGameNumber, EighteenHoleCount, GameList, CourseCount and Player from the files. A file of more than 90
// records is read whole, so every record stays listed; one that has grown past 32767
// records ends the run (platform::RunRefused), as it is refused at start-up.
void RereadDataFiles(store::ShellState& state);

}  // namespace shell
