// The files of one deletion and the steps that change them: compacting the data file
// through a flushed working file beside it (renamed over the data file in one step, so the
// records are never only under another name, and a deletion that does not finish changes
// nothing). What an interrupted run left behind is put right at start-up
// (store/leftover_files.h).
#pragma once

#include <cstddef>
#include <filesystem>

#include "store/shell_state.h"

namespace store {

// A record whose status word (its last two bytes) is 2 or more was marked for deletion in
// place by an earlier version, which compacted only afterwards; it is dropped at the next
// compaction.
inline constexpr std::int16_t kMarkedForDeletion = 2;

struct DeletionFiles {
  std::filesystem::path data;  // the game file or COURSE.DAT
  std::filesystem::path work;  // receives the kept records, in the data file's folder
  std::size_t recordLength = 0;
};

DeletionFiles GameDeletionFiles(const ShellState& state);
DeletionFiles CourseDeletionFiles(const ShellState& state);

// Rewrites the data file without record `chosen`, keeping only its other whole records
// whose status is below 2, unchanged and in their order, and returns how many it holds now.
// The data file itself is not written before the one rename.
int CompactDataFile(const DeletionFiles& files, int chosen);

}  // namespace store
