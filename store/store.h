// The data store: the fixed-length records of COURSE.DAT, PLAYER.DAT and the game file
// with their stored layouts, the record files they are read from and appended to, the
// state the shell rebuilds from them on every pass, and deletion with compaction.
#pragma once

#include "store/record_deletion.h"
#include "store/record_file.h"
#include "store/records.h"
#include "store/shell_state.h"
