// The stored game date (free text, typed at a "MM/DD/YY" prompt) read as a calendar date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the month's last day

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Month, day and year joined by "/" (or "-" or "."), blanks (and zero bytes) around the
// text ignored; the year has two digits (69-99 are 1969-1999, 00-68 are 2000-2068) or
// four. Anything else, and a day the month does not have, does not read.
std::optional<CalendarDate> ReadGameDate(std::string_view text);

// "YYYY-MM-DD".
std::string IsoText(const CalendarDate& date);
// The same written at `out` (room for 10 bytes for a date ReadGameDate gives); returns
// the end.
char* WriteIsoText(const CalendarDate& date, char* out);

// Days since 1970-01-01 (negative before it), so that dates order and subtract as numbers.
std::int32_t DayNumber(const CalendarDate& date);
// The date of a day number (DayNumber's inverse).
CalendarDate DateOfDay(std::int32_t day);
// "YYYY-MM-DD" of a day number.
std::string IsoDay(std::int32_t day);
// The months from year 0 to a day number's month, so that a step of months is a difference.
int MonthNumber(std::int32_t day);

// The day a record without a date that reads is ordered by when it comes first.
inline constexpr std::int32_t kEarliestDay = -1000000000;

// The days game records are ordered by, the records given in file order (the files in the
// order named): a record's own date, else the day of the record before it.
class DayInFileOrder {
 public:
  std::int32_t next(const std::optional<CalendarDate>& date) {
    if (date) last_ = DayNumber(*date);
    return last_;
  }

 private:
  std::int32_t last_ = kEarliestDay;
};

}  // namespace rules
