#include "rules/game_date.h"

#include <gtest/gtest.h>

namespace {

using rules::CalendarDate;

TEST(GameDateTest, TwoDigitYearsSplitBetween68And69) {
  EXPECT_EQ(rules::ReadGameDate("06/05/68"), (CalendarDate{2068, 6, 5}));
  EXPECT_EQ(rules::ReadGameDate("06/05/69"), (CalendarDate{1969, 6, 5}));
  EXPECT_EQ(rules::ReadGameDate("6/5/1995"), (CalendarDate{1995, 6, 5}));
  EXPECT_EQ(rules::ReadGameDate(std::string("6/5/95\0\0\0\0", 10)), (CalendarDate{1995, 6, 5}));
  EXPECT_FALSE(rules::ReadGameDate("02/30/95"));
  EXPECT_FALSE(rules::ReadGameDate("June 5"));
}

TEST(GameDateTest, DayNumbersCountFromTheEpochAcrossLeapDays) {
  EXPECT_EQ(rules::DayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(rules::DayNumber({1969, 12, 31}), -1);
  EXPECT_EQ(rules::DayNumber({2000, 3, 1}) - rules::DayNumber({2000, 2, 28}), 2);
  EXPECT_EQ(rules::DayNumber({2024, 1, 1}), 19723);
  EXPECT_EQ(rules::IsoText({1995, 6, 5}), "1995-06-05");
}

}  // namespace
