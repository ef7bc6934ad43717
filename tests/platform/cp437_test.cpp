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

struct NameCase {
  const char* utf8;
  const char* cp437;
};

// What CP437 lacks takes its nearest form; only what has none is dropped.
TEST(Cp437, TextOutsideTheCodePageIsTransliterated) {
  const NameCase cases[] = {
      {"Łukasz Nowak", "Lukasz Nowak"},
      {"Zoë", "Zo\x89"},                          // ë is in CP437
      {"“quoted” ‘single’", "\"quoted\" 'single'"},
      {"€ 30", "E 30"},
      {"Straße", "Stra\xE1" "e"},
      {"Søren Kjærgaard", "Soren Kj\x91rgaard"},
      {"Dvořák", "Dvor\xA0k"},                    // ř loses its mark, á keeps it
      {"Nguyễn", "Nguy\x88n"},                    // ễ keeps the circumflex CP437 has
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
