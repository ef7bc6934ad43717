/*
 * Appends by copying into room() and moving the end; a full buffer is replaced by a larger copy.
 */
#include "export/text_block.h"

#include <algorithm>
#include <cstring>

namespace exporting {

TextBlock::TextBlock(std::size_t capacity) : data_(new char[capacity]), capacity_(capacity) {}

void TextBlock::add(std::string_view text) {
  // An empty view may hold null, which memcpy must not get.
  if (text.empty()) return;
  char* at = room(text.size());
  std::memcpy(at, text.data(), text.size());
  endAt(at + text.size());
}

void TextBlock::grow(std::size_t bytes) {
  // With 4000 of 4096 bytes used, a request for 9000 gives 13000, not the doubled 8192.
  const std::size_t capacity = std::max(capacity_ * 2, size_ + bytes);
  std::unique_ptr<char[]> data(new char[capacity]);
  std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

}  // namespace exporting
