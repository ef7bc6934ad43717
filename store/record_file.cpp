#include "store/record_file.h"

#include <limits>

#include "platform/data_path.h"

namespace store {

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength)
    : path_(platform::ResolveDataFile(path)), length_(recordLength), file_(platform::Files().open(path_, true)) {}

int RecordFile::count() {
  std::int64_t n = file_->size() / static_cast<std::int64_t>(length_);
  return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

std::vector<std::uint8_t> RecordFile::read(int n) {
  std::vector<std::uint8_t> bytes(length_, 0);
  file_->readAt(static_cast<std::int64_t>(n - 1) * static_cast<std::int64_t>(length_), bytes);
  return bytes;
}

void RecordFile::write(int n, std::span<const std::uint8_t> bytes) {
  file_->writeAt(static_cast<std::int64_t>(n - 1) * static_cast<std::int64_t>(length_), bytes.first(length_));
}

void RecordFile::sync() { file_->sync(); }

void RecordFile::writeDurably(int n, std::span<const std::uint8_t> bytes) {
  std::int64_t oldLength = file_->size();
  try {
    write(n, bytes);
    sync();
  } catch (...) {
    try {
      file_->truncate(oldLength);
    } catch (...) {
      // The disk is gone: a partial record at the end is not counted at the next start.
    }
    throw;
  }
}

}  // namespace store
