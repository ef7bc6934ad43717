#include "rules/game_date.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace rules {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '-' || c == '.'; }
bool IsBlank(char c) { return c == ' ' || c == '\0'; }  // zero bytes of padding show as blanks

// Up to three runs of digits between single separators.
struct DigitRuns {
  int count = 0;
  std::array<int, 3> value{};
  std::array<int, 3> digits{};
};

// Nothing on any other character (a run of more than four digits included).
std::optional<DigitRuns> RunsOf(std::string_view text) {
  DigitRuns runs;
  runs.count = 1;
  for (char c : text) {
    auto& n = runs.digits[static_cast<std::size_t>(runs.count - 1)];
    if (c >= '0' && c <= '9' && n < 4) {
      auto& v = runs.value[static_cast<std::size_t>(runs.count - 1)];
      v = v * 10 + (c - '0');
      ++n;
    } else if (IsSeparator(c) && n > 0 && runs.count < 3) {
      ++runs.count;
    } else {
      return std::nullopt;
    }
  }
  return runs;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int month, int year) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked to lie in 1 to 12 before.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::optional<CalendarDate> ReadGameDate(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  auto runs = RunsOf(text);
  if (!runs || runs->count != 3) return std::nullopt;
  const auto& d = runs->digits;
  if (d[0] > 2 || d[1] > 2 || (d[2] != 2 && d[2] != 4)) return std::nullopt;
  CalendarDate date{runs->value[2], runs->value[0], runs->value[1]};
  if (d[2] == 2) date.year += date.year >= 69 ? 1900 : 2000;
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysIn(date.month, date.year) || date.year == 0)
    return std::nullopt;
  return date;
}

char* WriteIsoText(const CalendarDate& date, char* out) {
  // Every date read has a year of 1 to 9999; the general form is kept for any other.
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 99 || date.day < 1 || date.day > 99) {
    char text[40];  // room for any int, to keep the compiler's length check quiet
    const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return std::copy(text, text + n, out);
  }
  auto digits = [&out](int value, int count) {
    for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
    out += count;
  };
  digits(date.year, 4);
  *out++ = '-';
  digits(date.month, 2);
  *out++ = '-';
  digits(date.day, 2);
  return out;
}

std::string IsoText(const CalendarDate& date) {
  char text[40];
  return std::string(text, WriteIsoText(date, text));
}

// The civil-from-days inverse: count the days from 0000-03-01 so that the leap day ends a year.
std::int32_t DayNumber(const CalendarDate& date) {
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// Days counted from 0000-03-01 in eras of 400 years, so that the leap day ends a year.
CalendarDate DateOfDay(std::int32_t day) {
  const std::int64_t z = static_cast<std::int64_t>(day) + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int dayOfMonth = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, dayOfMonth};
}

std::string IsoDay(std::int32_t day) { return IsoText(DateOfDay(day)); }

int MonthNumber(std::int32_t day) {
  const CalendarDate date = DateOfDay(day);
  return date.year * 12 + date.month - 1;
}

}  // namespace rules
