// One exported value (a whole number, a real, a text, a yes or no, or nothing) and the text forms that
// do not depend on the locale: reals in their shortest round-trip form with a point, and
// stored CP437 text as UTF-8 without its blank padding.
#pragma once

#include <charconv>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace exporting {

struct NoValue {};
// A real that is not a number or infinite has no value in the export either.
// A yes or no is true or false in JSON, 1 or 0 in CSV.
using FieldValue = std::variant<NoValue, std::int64_t, float, std::string, bool>;

FieldValue RealValue(float value);
FieldValue TextValue(std::string_view storedCp437);
// A file name as valid UTF-8 text: a byte that does not belong to a UTF-8 character (a
// name from a system of another character set) and a control character become U+FFFD, so
// that JSON stays valid and nothing in a name can steer a terminal or a spreadsheet.
FieldValue FileNameValue(std::string_view name);

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// A C0 control character or DEL: never written raw, a terminal or spreadsheet would act on it.
inline bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The text with every C0 control character and DEL replaced by U+FFFD. Text from a record
// carries none by then (its control bytes became their code page 437 glyphs).
std::string WithoutControlCharacters(std::string_view utf8);

// The length of the well-formed UTF-8 character at the start of `s` (not empty), or 0.
std::size_t Utf8CharLength(std::string_view s);

// The shortest text that reads back as the same single-precision value ("18", "12.8",
// "1e+30"); only for finite values.
std::string RealText(float value);

// A whole number, or a real as RealText writes it, appended to `out` without a string of its own.
template <typename Number>
void AppendNumberText(std::string& out, Number value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

}  // namespace exporting
