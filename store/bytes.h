// Field-by-field access to record bytes: little-endian 16-bit integers, IEEE 32-bit reals
// and blank-padded CP437 text at fixed offsets.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace store {

inline std::int16_t GetInt16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
inline void PutInt16(std::span<std::uint8_t> b, std::size_t at, std::int16_t v) {
  auto u = static_cast<std::uint16_t>(v);
  b[at] = static_cast<std::uint8_t>(u & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(u >> 8);
}
inline float GetFloat(std::span<const std::uint8_t> b, std::size_t at) {
  std::uint32_t u = 0;
  for (std::size_t i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return std::bit_cast<float>(u);
}
inline void PutFloat(std::span<std::uint8_t> b, std::size_t at, float v) {
  auto u = std::bit_cast<std::uint32_t>(v);
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}
// The stored characters exactly, padding included.
inline std::string_view GetTextView(std::span<const std::uint8_t> b, std::size_t at, std::size_t width) {
  return {reinterpret_cast<const char*>(b.data() + at), width};
}
inline std::string GetText(std::span<const std::uint8_t> b, std::size_t at, std::size_t width) {
  return std::string(GetTextView(b, at, width));
}
// Cut to the width, padded on the right with blanks.
inline void PutText(std::span<std::uint8_t> b, std::size_t at, std::size_t width, std::string_view text) {
  std::size_t n = std::min(width, text.size());
  std::memcpy(b.data() + at, text.data(), n);
  std::memset(b.data() + at + n, ' ', width - n);
}
// A text padded or cut to a width, as a text field holds it.
inline std::string Padded(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, std::min(width, text.size())));
  s.resize(width, ' ');
  return s;
}
inline std::string TrimRight(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}
inline std::string Trim(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::string();
  return TrimRight(text.substr(start));
}

}  // namespace store
