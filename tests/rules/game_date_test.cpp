/*
 * Checks how stored date text becomes a calendar date, how that date is written in ISO form, and
 * how it converts to a day number and back. Text that is no real date must give an empty result.
 */
#include "rules/game_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using rules::CalendarDate;

TEST(GameDateTest, TwoDigitYearsSplitBetween68And69) {
  EXPECT_EQ(rules::ReadGameDate("06/05/68"), (CalendarDate{2068, 6, 5}));
  EXPECT_EQ(rules::ReadGameDate("06/05/69"), (CalendarDate{1969, 6, 5}));
  EXPECT_EQ(rules::ReadGameDate("6/5/1995"), (CalendarDate{1995, 6, 5}));
  // The explicit length of 10 keeps the four NUL bytes in the string; without it the text would
  // end at the first one.
  EXPECT_EQ(rules::ReadGameDate(std::string("6/5/95\0\0\0\0", 10)), (CalendarDate{1995, 6, 5}));
  EXPECT_FALSE(rules::ReadGameDate("02/30/95"));
  EXPECT_FALSE(rules::ReadGameDate("June 5"));
}

TEST(GameDateTest, CalendarDatesAndFreeTextInIsoForm) {
  struct Case {
    const char* stored;
    const char* iso;  // nullptr: not a calendar date
  } cases[] = {
      {"06/05/95", "1995-06-05"},   {"6/5/95", "1995-06-05"},
      {"12-31-2024", "2024-12-31"}, {"01.02.68", "2068-01-02"},
      {"01/02/69", "1969-01-02"},   {"02/29/96", "1996-02-29"},
      {"02/29/00", "2000-02-29"},   {"02/29/1900", nullptr},
      {"02/29/95", nullptr},        {"13/01/95", nullptr},
      {"04/31/95", nullptr},        {"00/10/95", nullptr},
      {"June 5", nullptr},          {"", nullptr},
      {"06/05", nullptr},           {"06/05/995", nullptr},
      {"06//95", nullptr},          {"  06/05/95  ", "1995-06-05"},
      {"06/05/95/1", nullptr},      {"/06/05/95", nullptr},
  };
  for (const auto& c : cases) {
    const auto date = rules::ReadGameDate(c.stored);
    // An absent date stays absent here, so a wrongly accepted text can be reported with the date
    // it gave.
    const std::optional<std::string> iso = date ? std::optional(rules::IsoText(*date)) : std::nullopt;
    if (c.iso == nullptr) {
      EXPECT_FALSE(iso.has_value()) << c.stored << " gave " << iso.value_or("");
    } else {
      EXPECT_EQ(iso.value_or("none"), c.iso) << c.stored;
    }
  }
}

TEST(GameDateTest, DayNumbersCountFromTheEpochAcrossLeapDays) {
  EXPECT_EQ(rules::DayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(rules::DayNumber({1969, 12, 31}), -1);
  EXPECT_EQ(rules::DayNumber({2000, 3, 1}) - rules::DayNumber({2000, 2, 28}), 2);
  // 54 years of 365 days are 19710, and the 13 leap days from 1972 to 2020 make 19723.
  EXPECT_EQ(rules::DayNumber({2024, 1, 1}), 19723);
  EXPECT_EQ(rules::IsoText({1995, 6, 5}), "1995-06-05");
}

// Dates before 1970 have negative day numbers, so the way back must round correctly below zero
// too.
TEST(GameDateTest, DayNumbersGiveBackTheirDates) {
  for (rules::CalendarDate d :
       {rules::CalendarDate{1969, 12, 31}, {1970, 1, 1}, {2000, 2, 29}, {2026, 12, 31}, {2068, 3, 1}, {1900, 3, 1}})
    EXPECT_EQ(rules::DateOfDay(rules::DayNumber(d)), d) << rules::IsoText(d);
}

}  // namespace
