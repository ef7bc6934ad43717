/*
 * Deletes a game or course record by gathering the records to keep in memory and replacing the
 * data file with them in one step.
 */
#include "store/record_deletion_files.h"

#include <vector>

#include "platform/files/data_path.h"
#include "platform/files/file_system.h"
#include "store/atomic_replace.h"
#include "store/bytes.h"
#include "store/record_file.h"
#include "store/working_file_names.h"

namespace store {

namespace {

DeletionFiles FilesBeside(const std::filesystem::path& data, const char* work, std::size_t recordLength) {
  return {data, data.parent_path() / work, recordLength};
}

}  // namespace

DeletionFiles GameDeletionFiles(const ShellState& state) {
  return FilesBeside(state.GameFilePath, kGameDeletionWorkName, GameRecord::kLength);
}

DeletionFiles CourseDeletionFiles(const ShellState& state) {
  return FilesBeside(state.CourseFilePath(), kCourseDeletionWorkName, CourseRecord::kLength);
}

int CompactDataFile(const DeletionFiles& files, int chosen) {
  std::vector<std::uint8_t> kept;
  std::filesystem::path target;
  {
    RecordFile file(files.data, files.recordLength);
    target = file.path();
    int count = file.count();
    for (int n = 1; n <= count; ++n) {
      // A number outside 1 to count matches nothing, so then only marked records are dropped.
      if (n == chosen) continue;
      std::vector<std::uint8_t> record = file.read(n);
      if (GetInt16(record, files.recordLength - 2) < kMarkedForDeletion)
        kept.insert(kept.end(), record.begin(), record.end());
    }
  }
  // The target is the path as resolved on disk, which may differ in case from files.data; only the
  // name of the work path is used.
  ReplaceFileAtomically(target, files.work.filename().string(), kept);
  return static_cast<int>(kept.size() / files.recordLength);
}

}  // namespace store
