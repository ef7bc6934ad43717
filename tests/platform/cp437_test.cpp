#include <gtest/gtest.h>

#include "platform/text/cp437.h"

TEST(Cp437, BoxGlyphsRoundTripAndForeignTextIsDropped) {
  EXPECT_EQ(platform::Cp437ToUnicode(205), U'═');
  EXPECT_EQ(platform::Cp437ToUnicode(178), U'▓');
  EXPECT_EQ(platform::Cp437ToUnicode(24), U'↑');
  EXPECT_EQ(platform::Cp437ToUtf8("\xC9\xCD\xBB"), "╔═╗");
  EXPECT_EQ(platform::Utf8ToCp437("Müller ╬ 日本 x"), "M\x81ller \xCE  x");
  EXPECT_EQ(platform::Utf8ToCp437("\xFF\xC3"), "");  // invalid UTF-8
}

// Every byte has a glyph of its own, so a glyph shown as Unicode comes back as the same
// byte; only 0x00, shown as a blank like 0x20, comes back as a blank. As text, every byte
// from 32 up comes back as itself; the glyph of a control byte (☺ for 1) never becomes
// that control byte, which would act on a printer or a screen.
TEST(Cp437, EveryByteSurvivesTheRoundTripToUnicodeAndBack) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    const std::uint8_t back = b == 0 ? 0x20 : byte;
    EXPECT_EQ(platform::UnicodeToCp437(platform::Cp437ToUnicode(byte)), back) << b;
  }
  std::string text;
  for (int b = 32; b < 256; ++b) text += static_cast<char>(b);
  EXPECT_EQ(platform::Utf8ToCp437(platform::Cp437ToUtf8(text)), text);
  for (int b = 1; b < 32; ++b) {
    for (char c : platform::Utf8ToCp437(platform::Cp437ToUtf8(std::string(1, static_cast<char>(b)))))
      EXPECT_GE(static_cast<unsigned char>(c), 32) << b;
  }
}

struct NameCase {
  const char* utf8;
  const char* cp437;
};

// What CP437 lacks takes its nearest form; only what has none is dropped.
TEST(Cp437, TextOutsideTheCodePageIsTransliterated) {
  const NameCase cases[] = {
      {"Łukasz Nowak", "Lukasz Nowak"},
      {"Zoë", "Zo\x89"},  // ë is in CP437
      {"“quoted” ‘single’", "\"quoted\" 'single'"},
      {"€ 30", "E 30"},
      {"Straße",
       "Stra\xE1"
       "e"},
      {"Søren Kjærgaard", "Soren Kj\x91rgaard"},
      {"Dvořák", "Dvor\xA0k"},  // ř loses its mark, á keeps it
      {"Nguyễn", "Nguy\x88n"},  // ễ keeps the circumflex CP437 has
      {"Œuvre – ﬁn…", "OEuvre - fin..."},
      {"Иван Петров", "Ivan Petrov"},
      {"Ｆｕｌｌ", "Full"},
      {"♪◘•", "*"},  // glyphs of control bytes are never those bytes; • has a form
      {"日本", ""},
  };
  for (const NameCase& c : cases) EXPECT_EQ(platform::Utf8ToCp437(c.utf8), c.cp437) << c.utf8;
}

TEST(Cp437, TextOfOneCharacterIsNeverAControlByte) {
  for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
    for (char c : platform::Cp437TextOf(cp)) {
      const auto byte = static_cast<unsigned char>(c);
      ASSERT_TRUE(byte >= 32) << std::hex << static_cast<unsigned>(cp);
    }
  }
}

// Letters with a CP437 capital take it, the other accented letters their plain capital;
// signs, digits and the Greek block stay.
TEST(Cp437, UpperCaseKeepsTheCapitalsTheCodePageHas) {
  const std::string lower = platform::Utf8ToCp437("château brûlé ñandú äöüçåæ ÿ íó 1-a/ß σ £");
  EXPECT_EQ(platform::Cp437ToUtf8(platform::Cp437Upper(lower)), "CHATEAU BRULÉ ÑANDU ÄÖÜÇÅÆ Y IO 1-A/ß σ £");
  EXPECT_EQ(platform::Cp437Upper(platform::Cp437Upper(lower)), platform::Cp437Upper(lower));
}
