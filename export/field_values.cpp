#include "export/field_values.h"

#include <charconv>
#include <cmath>

#include "platform/text/cp437.h"
#include "store/bytes.h"

namespace exporting {

FieldValue RealValue(float value) {
  if (!std::isfinite(value)) return NoValue{};
  return value;
}

FieldValue TextValue(std::string_view storedCp437) {
  // Byte 0 shows as a blank, so a field padded with zero bytes loses its padding too.
  return store::TrimRight(platform::Cp437ToUtf8(storedCp437));
}

std::size_t Utf8CharLength(std::string_view s) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b = byte(0);
  if (b < 0x80) return 1;
  std::size_t length = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (length == 0 || s.size() < length) return 0;
  // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
  unsigned char low = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
  unsigned char high = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return length;
}

FieldValue FileNameValue(std::string_view name) {
  std::string out;
  while (!name.empty()) {
    std::size_t length = Utf8CharLength(name);
    if (length == 0) {
      out += kReplacementCharacter;
      length = 1;
    } else {
      out += name.substr(0, length);
    }
    name.remove_prefix(length);
  }
  return WithoutControlCharacters(out);
}

std::string WithoutControlCharacters(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    if (IsControlByte(static_cast<unsigned char>(c)))
      out += kReplacementCharacter;
    else
      out += c;
  }
  return out;
}

std::string RealText(float value) {
  std::string text;
  AppendNumberText(text, value);
  return text;
}

}  // namespace exporting
