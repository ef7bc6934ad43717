#include "store/record_file.h"

#include <cerrno>

#include <algorithm>
#include <limits>
#include <system_error>

#include "platform/files/data_path.h"
#include "platform/files/file_error.h"

namespace store {

namespace {

// A data file that cannot be written (a read-only copy of a season, a folder of another
// user) can still be read; one that is missing and cannot be made reads as empty. Every
// change fails with the reason the file could not be opened for writing.
class ReadOnlyRecords : public platform::OpenFile {
 public:
  ReadOnlyRecords(std::unique_ptr<platform::OpenFile> file, platform::FileError why)
      : file_(std::move(file)), why_(std::move(why)) {}

  std::int64_t size() override { return file_ ? file_->size() : 0; }
  std::size_t readAt(std::int64_t offset, std::span<std::uint8_t> data) override {
    return file_ ? file_->readAt(offset, data) : 0;
  }
  void writeAt(std::int64_t, std::span<const std::uint8_t>) override { throw why_; }
  void truncate(std::int64_t) override { throw why_; }
  void sync() override { throw why_; }
  void setAttributes(const platform::FileAttributes&) override { throw why_; }
  void close() override {
    if (file_) file_->close();
  }

 private:
  std::unique_ptr<platform::OpenFile> file_;
  platform::FileError why_;
};

bool RefusedForWriting(int error) { return error == EACCES || error == EROFS || error == EPERM; }

std::unique_ptr<platform::OpenFile> OpenRecords(const std::filesystem::path& path) {
  auto& fs = platform::Files();
  try {
    return fs.open(path, true);
  } catch (const platform::FileError& refused) {
    if (!RefusedForWriting(refused.error())) throw;
    return std::make_unique<ReadOnlyRecords>(fs.openForReading(path), refused);
  }
}

}  // namespace

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength)
    : path_(platform::ResolveDataFile(path)), length_(recordLength), file_(OpenRecords(path_)) {}

platform::OpenFile& RecordFile::file() {
  if (!file_) file_ = OpenRecords(path_);
  return *file_;
}

int RecordFile::count() {
  std::int64_t n = file().size() / static_cast<std::int64_t>(length_);
  return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

std::vector<std::uint8_t> RecordFile::read(int n) {
  std::vector<std::uint8_t> bytes(length_, 0);
  readRecords(n, bytes);
  return bytes;
}

void RecordFile::readRecords(int first, std::span<std::uint8_t> bytes) {
  std::size_t got = file().readAt(static_cast<std::int64_t>(first - 1) * static_cast<std::int64_t>(length_), bytes);
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(got), bytes.end(), 0);
}

void RecordFile::write(int n, std::span<const std::uint8_t> bytes) {
  file().writeAt(static_cast<std::int64_t>(n - 1) * static_cast<std::int64_t>(length_), bytes.first(length_));
}

void RecordFile::sync() { file().sync(); }

void RecordFile::writeDurably(int n, std::span<const std::uint8_t> bytes) {
  std::int64_t oldLength = file().size();
  try {
    write(n, bytes);
    sync();
    // Closing has the last word on whether the record is stored; a later use opens the
    // file again.
    std::unique_ptr<platform::OpenFile> closing = std::move(file_);
    closing->close();
  } catch (...) {
    try {
      file().truncate(oldLength);
    } catch (...) {
      // The disk is gone: a partial record at the end is not counted at the next start.
    }
    throw;
  }
}

std::optional<std::string> OversizeRefusal(const std::filesystem::path& path, std::size_t recordLength) {
  const std::filesystem::path found = platform::ResolveDataFile(path);
  std::optional<platform::FileStatus> st;
  try {
    st = platform::Files().status(found, platform::Links::Follow);
  } catch (const platform::FileError&) {
    return std::nullopt;  // opening it names the reason
  }
  if (!st || st->kind != platform::FileKind::Regular) return std::nullopt;
  const auto size = static_cast<std::uintmax_t>(st->size);
  const std::uintmax_t records = size / recordLength;
  if (records <= static_cast<std::uintmax_t>(kMaxRecordsInFile)) return std::nullopt;
  return found.lexically_normal().string() + " holds " + std::to_string(records) + " records (" + std::to_string(size) +
         " bytes): a data file can hold at most " + std::to_string(kMaxRecordsInFile) + " records of " +
         std::to_string(recordLength) + " bytes";
}

}  // namespace store
