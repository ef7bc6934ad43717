#include <gtest/gtest.h>

#include "platform/cp437.h"

TEST(Cp437, BoxGlyphsRoundTripAndForeignTextIsDropped) {
  EXPECT_EQ(platform::Cp437ToUnicode(205), U'═');
  EXPECT_EQ(platform::Cp437ToUnicode(178), U'▓');
  EXPECT_EQ(platform::Cp437ToUnicode(24), U'↑');
  EXPECT_EQ(platform::Cp437ToUtf8("\xC9\xCD\xBB"), "╔═╗");
  EXPECT_EQ(platform::Utf8ToCp437("Müller ╬ 日本 x"), "M\x81ller \xCE  x");
  EXPECT_EQ(platform::Utf8ToCp437("\xFF\xC3"), "");  // invalid UTF-8
}
