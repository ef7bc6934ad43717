// One exported value (a whole number, a real, a text, a yes or no, or nothing) and the text forms that
// do not depend on the locale: reals in their shortest round-trip form with a point, and
// stored CP437 text as UTF-8 without its blank padding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "rules/game_date.h"

namespace exporting {

struct NoValue {};
// A real that is not a number or infinite has no value in the export either.
// A yes or no is true or false in JSON, 1 or 0 in CSV.
using FieldValue = std::variant<NoValue, std::int64_t, float, std::string, bool>;

FieldValue TextValue(std::string_view storedCp437);
// A file name as valid UTF-8 text: a byte that does not belong to a UTF-8 character (a
// name from a system of another character set) and a control character become U+FFFD, so
// that JSON stays valid and nothing in a name can steer a terminal or a spreadsheet.
FieldValue FileNameValue(std::string_view name);

// A value as the column table hands it to the writers, holding no text of its own: a
// stored text is the record's CP437 bytes, padding included, which the writers turn into
// UTF-8 in place; a text is UTF-8 that outlives the row; a date is written as YYYY-MM-DD.
struct ColumnValue {
  enum class Kind : std::uint8_t { None, Whole, Real, StoredText, Text, Date, YesNo };
  Kind kind = Kind::None;
  bool yes = false;
  float real = 0;  // finite
  std::int64_t whole = 0;
  std::string_view text{};
  rules::CalendarDate date{};

  static ColumnValue Whole(std::int64_t v) { return {.kind = Kind::Whole, .whole = v}; }
  // A real that is not finite has no value.
  static ColumnValue Real(float v);
  static ColumnValue StoredText(std::string_view cp437) { return {.kind = Kind::StoredText, .text = cp437}; }
  static ColumnValue Text(std::string_view utf8) { return {.kind = Kind::Text, .text = utf8}; }
  static ColumnValue Date(const rules::CalendarDate& d) { return {.kind = Kind::Date, .date = d}; }
  static ColumnValue YesNo(bool v) { return {.kind = Kind::YesNo, .yes = v}; }
};

// The value with a text of its own, for a caller that keeps a row.
FieldValue OwnedValue(const ColumnValue& value);
// A kept value as the writers take it; it borrows the value's text.
ColumnValue BorrowedValue(const FieldValue& value);

// The stored text without its trailing blanks and zero bytes (byte 0 shows as a blank).
std::string_view WithoutPadding(std::string_view storedCp437);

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

// The most bytes WriteNumberText writes.
inline constexpr std::size_t kNumberTextRoom = 32;
// The most a value other than a text takes, as a writer writes it (a date of any numbers included).
inline constexpr std::size_t kValueTextRoom = 48;

// A whole number, or a real as RealText writes it, written at `out`; returns the end.
char* WriteNumberText(std::int64_t value, char* out);
char* WriteNumberText(float value, char* out);

}  // namespace exporting
