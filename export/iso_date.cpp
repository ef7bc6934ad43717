#include "export/iso_date.h"

#include <array>
#include <cstdio>
#include <vector>

#include "store/bytes.h"

namespace exporting {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '-' || c == '.'; }

// The runs of digits between single separators; nullopt on any other character.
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
  return month == 2 && IsLeapYear(year) ? 29
                                        : kDays[static_cast<std::size_t>(month - 1)];  // month checked 1 to 12 first
}

}  // namespace

std::optional<std::string> IsoDate(std::string_view stored) {
  auto runs = DigitRuns(store::Trim(stored));
  if (!runs || runs->size() != 3) return std::nullopt;
  const auto& m = (*runs)[0];
  const auto& d = (*runs)[1];
  const auto& y = (*runs)[2];
  if (m.size() > 2 || d.size() > 2 || (y.size() != 2 && y.size() != 4)) return std::nullopt;
  int month = std::stoi(m), day = std::stoi(d), year = std::stoi(y);
  if (y.size() == 2) year += year >= 69 ? 1900 : 2000;
  if (month < 1 || month > 12 || day < 1 || day > DaysIn(month, year) || year == 0) return std::nullopt;
  char text[32];  // room for any int, to keep the compiler's length check quiet
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return std::string(text);
}

}  // namespace exporting
