// A random-access file of fixed-length records without a header: the count is the length
// divided by the record length (a trailing partial record is ignored and overwritten by
// the next append); record n lies at (n - 1) x length. Opening creates a missing file. A
// file that may not be written is opened for reading (a missing one that cannot be made
// reads as empty), and a write to it fails with the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/files/file_system.h"

namespace store {

// The screens choose records by a 16-bit number, so no file may hold more.
inline constexpr std::int64_t kMaxRecordsInFile = 32767;

class RecordFile {
 public:
  // The path is resolved case-insensitively (see platform::ResolveDataFile).
  RecordFile(const std::filesystem::path& path, std::size_t recordLength);

  const std::filesystem::path& path() const { return path_; }
  std::size_t recordLength() const { return length_; }
  // Whole records in the file (at most the largest int).
  int count();
  // Record n (1-based); bytes past the end of the file read as zero.
  std::vector<std::uint8_t> read(int n);
  // Records first, first + 1, ... into `bytes` (a whole number of records) in one read;
  // bytes past the end of the file read as zero.
  void readRecords(int first, std::span<std::uint8_t> bytes);
  void write(int n, std::span<const std::uint8_t> bytes);
  void sync();
  // Writes record n, flushes it to disk and closes the file (a later use opens it again).
  // When the write, the flush or the close fails, the file is cut back to its old length before the error goes on, so a
  // record that was reported as not saved does not turn up at the next start.
  void writeDurably(int n, std::span<const std::uint8_t> bytes);

  template <class Record>
  Record get(int n) {
    auto bytes = read(n);
    return Record::Decode(bytes);
  }
  template <class Record>
  void put(int n, const Record& record) {
    auto bytes = record.Encode();
    write(n, bytes);
  }
  template <class Record>
  void putDurably(int n, const Record& record) {
    auto bytes = record.Encode();
    writeDurably(n, bytes);
  }

 private:
  platform::OpenFile& file();

  std::filesystem::path path_;
  std::size_t length_;
  std::unique_ptr<platform::OpenFile> file_;  // open from construction until a durable write
};

// Why a data file cannot be used, naming it and its size, when it holds more than
// kMaxRecordsInFile records; nothing for a smaller or missing one. Looks without opening.
std::optional<std::string> OversizeRefusal(const std::filesystem::path& path, std::size_t recordLength);

}  // namespace store
