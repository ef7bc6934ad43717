/*
 * Hands out a file's records one by one from a block in memory, reading the next block only when
 * the current one is used up.
 */
#include "store/record_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files/file_error.h"

namespace store {

namespace {

// 16 KiB of game records per read: few reads, little memory.
constexpr std::size_t kBlockBytes = 16384;

}  // namespace

RecordStream::RecordStream(const std::filesystem::path& path, std::size_t recordLength)
    : path_(path), length_(recordLength), file_(platform::Files().openForReading(path)) {
  if (!file_) throw platform::FileError(path.string(), std::strerror(ENOENT), ENOENT);
  bytes_ = file_->size();
  count_ = bytes_ / static_cast<std::int64_t>(length_);
  // Whole records only, and at least one: 100-byte records give 163 to a block, a 20000-byte
  // record a block of its own.
  block_.resize(std::max<std::size_t>(1, kBlockBytes / length_) * length_);
}

std::span<const std::uint8_t> RecordStream::next() {
  if (used_ == inBlock_) {
    const std::int64_t left = count_ - number_;
    if (left <= 0) return {};
    const std::size_t records = std::min<std::size_t>(block_.size() / length_, static_cast<std::size_t>(left));
    const std::size_t got =
        file_->readAt(number_ * static_cast<std::int64_t>(length_), std::span(block_).first(records * length_));
    inBlock_ = got / length_;
    used_ = 0;
    if (inBlock_ == 0) {
      // With the count lowered to the records already handed out, later calls also return an empty
      // span.
      count_ = number_;  // the file has shrunk since it was opened
      return {};
    }
  }
  ++number_;
  return std::span(block_).subspan(used_++ * length_, length_);
}

}  // namespace store
