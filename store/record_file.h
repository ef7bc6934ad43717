// A random-access file of fixed-length records without a header: the count is the length
// divided by the record length (a trailing partial record is ignored and overwritten by
// the next append); record n lies at (n - 1) x length. Opening creates a missing file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/file_system.h"

namespace store {

class RecordFile {
 public:
  // The path is resolved case-insensitively (see platform::ResolveDataFile).
  RecordFile(const std::filesystem::path& path, std::size_t recordLength);

  const std::filesystem::path& path() const { return path_; }
  std::size_t recordLength() const { return length_; }
  int count();
  // Record n (1-based); bytes past the end of the file read as zero.
  std::vector<std::uint8_t> read(int n);
  void write(int n, std::span<const std::uint8_t> bytes);
  void sync();
  // Writes record n and flushes it to disk. When the write or the flush fails, the file
  // is cut back to its old length before the error goes on, so a record that was reported
  // as not saved does not turn up at the next start.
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
  std::filesystem::path path_;
  std::size_t length_;
  std::unique_ptr<platform::OpenFile> file_;
};

}  // namespace store
