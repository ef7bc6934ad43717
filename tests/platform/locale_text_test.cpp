// Text from settings and the command line read in the locale's character set.
#include "platform/text/locale_text.h"

#include <gtest/gtest.h>

#include <clocale>

#include "support/latin1_character_type.h"

namespace {

TEST(LocaleText, AnAsciiLocaleReadsUtf8AsTheTerminalDoes) {
  std::setlocale(LC_CTYPE, "C");
  EXPECT_EQ(platform::LocaleTextToCp437("Jos\xC3\xA9 \xE2\x82\xAC\t\xFF"), "Jos\x82 E\t");  // invalid UTF-8 dropped
}

TEST(LocaleText, AnIso88591LocaleReadsEachByteAsItsCharacter) {
  testing_support::Latin1CharacterType latin1;
  if (!latin1.active()) GTEST_SKIP() << latin1.whyNot();
  struct Case {
    const char* text;
    const char* cp437;
  } cases[] = {
      {"caf\xE9", "caf\x82"},
      {"J\xFCrgen M\xFCller", "J\x81rgen M\x81ller"},
      {"\xA3\xBD\tx", "\x9C\xAB\tx"},  // pound sign, one half, a tab
      {"\xC3\xA9", "A(C)"},            // UTF-8 bytes are two Latin-1 characters here: Ã and ©, neither in CP437
  };
  for (const auto& c : cases) EXPECT_EQ(platform::LocaleTextToCp437(c.text), c.cp437) << c.text;
}

// A printed page read back with cat: the box characters and accents in the locale's set,
// the line ends and the form feed as themselves.
TEST(LocaleText, APageIsWrittenInTheLocalesCharacterSet) {
  const char* page = "\xC9\xCD\xBB caf\x82\r\n\x0C";
  std::setlocale(LC_CTYPE, "C");
  EXPECT_EQ(platform::Cp437ToLocaleText(page), "\u2554\u2550\u2557 caf\u00E9\r\n\x0C");
  testing_support::Latin1CharacterType latin1;
  if (!latin1.active()) GTEST_SKIP() << latin1.whyNot();
  EXPECT_EQ(platform::Cp437ToLocaleText(page), "+=+ caf\xE9\r\n\x0C");
}

}  // namespace
