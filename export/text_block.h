// Text built straight into one buffer: a writer asks for room for the most a piece can
// take, writes it through a pointer and says where it ended, with no string of its own
// and no check for every byte.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace exporting {

class TextBlock {
 public:
  explicit TextBlock(std::size_t capacity = 4096);

  // At least `bytes` bytes to write at the end of the text; valid until the next call.
  char* room(std::size_t bytes) {
    if (capacity_ - size_ < bytes) grow(bytes);
    return data_.get() + size_;
  }
  // The text now ends at `end`, inside the room given last.
  void endAt(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
  void add(std::string_view text);

  std::string_view text() const { return {data_.get(), size_}; }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }

 private:
  void grow(std::size_t bytes);

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace exporting
