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

// Every byte has a glyph of its own, so text shown as Unicode comes back as the same bytes;
// only 0x00, shown as a blank like 0x20, comes back as a blank.
TEST(Cp437, EveryByteSurvivesTheRoundTripToUnicodeAndBack) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    const std::string one(1, static_cast<char>(byte));
    const std::uint8_t back = b == 0 ? 0x20 : byte;
    EXPECT_EQ(platform::UnicodeToCp437(platform::Cp437ToUnicode(byte)), back) << b;
    EXPECT_EQ(platform::Utf8ToCp437(platform::Cp437ToUtf8(one)), std::string(1, static_cast<char>(back))) << b;
  }
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::Utf8ToCp437(platform::Cp437ToUtf8(all)), all);
}
