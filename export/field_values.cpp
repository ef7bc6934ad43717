#include "export/field_values.h"

#include <charconv>
#include <cmath>

#include "platform/text/cp437.h"
#include "toolkit/number_format.h"

namespace exporting {

std::string_view WithoutPadding(std::string_view storedCp437) {
  while (!storedCp437.empty() && (storedCp437.back() == ' ' || storedCp437.back() == '\0'))
    storedCp437.remove_suffix(1);
  return storedCp437;
}

FieldValue TextValue(std::string_view storedCp437) {
  // Byte 0 shows as a blank, so a field padded with zero bytes loses its padding too.
  return platform::Cp437ToUtf8(WithoutPadding(storedCp437));
}

ColumnValue ColumnValue::Real(float v) {
  if (!std::isfinite(v)) return {};
  return {.kind = Kind::Real, .real = v};
}

FieldValue OwnedValue(const ColumnValue& value) {
  switch (value.kind) {
    case ColumnValue::Kind::None: return NoValue{};
    case ColumnValue::Kind::Whole: return value.whole;
    case ColumnValue::Kind::Real: return value.real;
    case ColumnValue::Kind::StoredText: return TextValue(value.text);
    case ColumnValue::Kind::Text: return std::string(value.text);
    case ColumnValue::Kind::Date: return rules::IsoText(value.date);
    case ColumnValue::Kind::YesNo: return value.yes;
  }
  return NoValue{};
}

ColumnValue BorrowedValue(const FieldValue& value) {
  struct Borrow {
    ColumnValue operator()(NoValue) const { return {}; }
    ColumnValue operator()(std::int64_t v) const { return ColumnValue::Whole(v); }
    ColumnValue operator()(float v) const { return ColumnValue::Real(v); }
    ColumnValue operator()(const std::string& text) const { return ColumnValue::Text(text); }
    ColumnValue operator()(bool v) const { return ColumnValue::YesNo(v); }
  };
  return std::visit(Borrow{}, value);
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

char* WriteNumberText(std::int64_t value, char* out) { return std::to_chars(out, out + kNumberTextRoom, value).ptr; }

namespace {

// Most stored reals are whole or have one decimal (strokes, fees, a rating, an index).
// Below 1e5 the shortest text of such a value is its digits, with the one decimal when it
// has one: no other text of as few digits reads back as it, and the exponent form is
// longer. `tenths` is then the value times ten, as a whole number.
bool InTenths(float value, std::int64_t& tenths) {
  if (!(value > -1e5f && value < 1e5f)) return false;
  const double scaled = static_cast<double>(value) * 10.0;  // exact: 24 bits times 10
  tenths = static_cast<std::int64_t>(toolkit::RoundHalfAway(scaled));
  // The float nearest to tenths/10 is the value itself: it reads back from those digits.
  return static_cast<float>(static_cast<double>(tenths) / 10.0) == value && !(value == 0 && std::signbit(value));
}

}  // namespace

char* WriteNumberText(float value, char* out) {
  std::int64_t tenths = 0;
  if (!InTenths(value, tenths)) return std::to_chars(out, out + kNumberTextRoom, value).ptr;
  if (tenths < 0) {
    *out++ = '-';
    tenths = -tenths;
  }
  out = std::to_chars(out, out + kNumberTextRoom, tenths / 10).ptr;
  if (tenths % 10 != 0) {
    *out++ = '.';
    *out++ = static_cast<char>('0' + tenths % 10);
  }
  return out;
}

std::string RealText(float value) {
  char buffer[kNumberTextRoom];
  return std::string(buffer, WriteNumberText(value, buffer));
}

}  // namespace exporting
