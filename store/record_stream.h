// A data file's records read a block at a time through the file seam, so that a reader
// holds a few records however long the file is. The count is taken when the file is
// opened (a trailing partial record is not one); a file that shrinks meanwhile ends early.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/files/file_system.h"

namespace store {

class RecordStream {
 public:
  // Opens the file read-only; throws platform::FileError naming it when it is missing,
  // not a regular file, or cannot be opened.
  RecordStream(const std::filesystem::path& path, std::size_t recordLength);

  std::int64_t count() const { return count_; }
  // The file's length when it was opened, a trailing partial record included.
  std::int64_t bytes() const { return bytes_; }
  // The next record's bytes (valid until the next call), or an empty span at the end.
  std::span<const std::uint8_t> next();
  // The number of the record next() returned last (1-based).
  std::int64_t number() const { return number_; }

 private:
  std::filesystem::path path_;
  std::size_t length_;
  std::unique_ptr<platform::OpenFile> file_;
  std::int64_t bytes_ = 0;
  std::int64_t count_ = 0;
  std::int64_t number_ = 0;
  std::vector<std::uint8_t> block_;
  std::size_t inBlock_ = 0;  // records held in block_
  std::size_t used_ = 0;     // of them, handed out
};

// Calls each(number, bytes) for every record of the file, in order, with the record's
// bytes (valid during the call), for a reader that decodes only what it needs.
template <class Each>
void ForEachRecordBytes(const std::filesystem::path& path, std::size_t recordLength, Each&& each) {
  RecordStream stream(path, recordLength);
  for (auto bytes = stream.next(); !bytes.empty(); bytes = stream.next())
    each(static_cast<int>(stream.number()), bytes);
}

// Calls each(number, record) for every record of the file, in order.
template <class Record, class Each>
void ForEachRecord(const std::filesystem::path& path, Each&& each) {
  ForEachRecordBytes(path, Record::kLength,
                     [&](int number, std::span<const std::uint8_t> bytes) { each(number, Record::Decode(bytes)); });
}

}  // namespace store
