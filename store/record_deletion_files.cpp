#include "store/record_deletion_files.h"

#include <optional>
#include <vector>

#include "platform/data_path.h"
#include "platform/file_system.h"
#include "store/atomic_replace.h"
#include "store/bytes.h"
#include "store/record_file.h"

namespace store {

namespace {

DeletionFiles FilesBeside(const std::filesystem::path& data, const char* work, const char* backup,
                          std::size_t recordLength) {
  std::filesystem::path folder = data.parent_path();
  return {data, folder / work, folder / backup, recordLength};
}

std::optional<std::int64_t> FileLength(const std::filesystem::path& path) {
  auto& fs = platform::Files();
  if (!fs.exists(path)) return std::nullopt;
  return fs.open(path, false)->size();
}

}  // namespace

DeletionFiles GameDeletionFiles(const ShellState& state) {
  return FilesBeside(state.GameFilePath, "RECORD.$!$", "XGAMESX.!$!", GameRecord::kLength);
}

DeletionFiles CourseDeletionFiles(const ShellState& state) {
  return FilesBeside(state.CourseFilePath(), "COURSE.$!$", "XCOURSEX.!$!", CourseRecord::kLength);
}

int CompactDataFile(const DeletionFiles& files, int chosen) {
  std::vector<std::uint8_t> kept;
  std::filesystem::path target;
  {
    RecordFile file(files.data, files.recordLength);
    target = file.path();
    int count = file.count();
    for (int n = 1; n <= count; ++n) {
      if (n == chosen) continue;
      std::vector<std::uint8_t> record = file.read(n);
      if (GetInt16(record, files.recordLength - 2) < kMarkedForDeletion)
        kept.insert(kept.end(), record.begin(), record.end());
    }
  }
  ReplaceFileAtomically(target, files.work.filename().string(), kept);
  return static_cast<int>(kept.size() / files.recordLength);
}

void RecoverDeletionFiles(const DeletionFiles& files) {
  auto& fs = platform::Files();
  std::filesystem::path data = platform::ResolveDataFile(files.data);
  std::filesystem::path work = platform::ResolveDataFile(files.work);
  std::filesystem::path backup = platform::ResolveDataFile(files.backup);
  std::int64_t dataLength = FileLength(data).value_or(0);
  // An empty data file beside a backup is the one a start made after the data had been
  // moved away: the backup holds the records.
  if (auto backupLength = FileLength(backup)) {
    if (dataLength == 0) {
      fs.rename(backup, data);
      fs.syncFolder(data.parent_path());
      dataLength = *backupLength;
    } else {
      fs.remove(backup);
    }
  }
  if (auto workLength = FileLength(work)) {
    if (dataLength == 0 && *workLength > 0) {
      fs.rename(work, data);
      fs.syncFolder(data.parent_path());
    } else {
      fs.remove(work);
    }
  }
}

}  // namespace store
