#include "store/record_file.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "platform/files/data_path.h"

namespace store {

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength)
    : path_(platform::ResolveDataFile(path)), length_(recordLength), file_(platform::Files().open(path_, true)) {}

int RecordFile::count() {
  std::int64_t n = file_->size() / static_cast<std::int64_t>(length_);
  return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

std::vector<std::uint8_t> RecordFile::read(int n) {
  std::vector<std::uint8_t> bytes(length_, 0);
  readRecords(n, bytes);
  return bytes;
}

void RecordFile::readRecords(int first, std::span<std::uint8_t> bytes) {
  std::size_t got = file_->readAt(static_cast<std::int64_t>(first - 1) * static_cast<std::int64_t>(length_), bytes);
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(got), bytes.end(), 0);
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

std::optional<std::string> OversizeRefusal(const std::filesystem::path& path, std::size_t recordLength) {
  const std::filesystem::path found = platform::ResolveDataFile(path);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(found, ec);
  if (ec) return std::nullopt;
  const std::uintmax_t records = size / recordLength;
  if (records <= static_cast<std::uintmax_t>(kMaxRecordsInFile)) return std::nullopt;
  return found.lexically_normal().string() + " holds " + std::to_string(records) + " records (" + std::to_string(size) +
         " bytes): a data file can hold at most " + std::to_string(kMaxRecordsInFile) + " records of " +
         std::to_string(recordLength) + " bytes";
}

}  // namespace store
