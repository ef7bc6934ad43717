#include "rules/game_date.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "store/bytes.h"

namespace rules {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '-' || c == '.'; }

// The runs of digits between single separators; nothing on any other character.
std::optional<std::vector<std::string>> DigitRuns(std::string_view text) {
  std::vector<std::string> runs(1);
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      runs.back().push_back(c);
    } else if (IsSeparator(c) && !runs.back().empty()) {
      runs.emplace_back();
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
  // Zero bytes of a date's padding are blanks, as the screens show them.
  std::string blanked(text);
  std::replace(blanked.begin(), blanked.end(), '\0', ' ');
  auto runs = DigitRuns(store::Trim(blanked));
  if (!runs || runs->size() != 3) return std::nullopt;
  const auto& m = (*runs)[0];
  const auto& d = (*runs)[1];
  const auto& y = (*runs)[2];
  if (m.size() > 2 || d.size() > 2 || (y.size() != 2 && y.size() != 4)) return std::nullopt;
  CalendarDate date{std::stoi(y), std::stoi(m), std::stoi(d)};
  if (y.size() == 2) date.year += date.year >= 69 ? 1900 : 2000;
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysIn(date.month, date.year) || date.year == 0)
    return std::nullopt;
  return date;
}

std::string IsoText(const CalendarDate& date) {
  char text[40];  // room for any int, to keep the compiler's length check quiet
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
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

}  // namespace rules
