// The character set the terminal is written in, from the locale the environment names.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/terminal/locale.h"
#include "support/scoped_environment.h"

namespace {

TEST(LocaleNameSaysUtf8, ReadsTheCharacterSetAsTheCLibraryCompares) {
  const struct {
    const char* name;
    bool utf8;
  } cases[] = {
      {"C.UTF-8", true},
      {"en_US.utf8", true},
      {"de_DE.UTF8@euro", true},
      {"fr_FR.Utf-8", true},
      {"C", false},
      {"POSIX", false},
      {"", false},
      {"de_DE", false},
      {"de_DE.ISO-8859-1", false},
      {"ja_JP.eucJP", false},
      {"xx_XX.utf-16", false},
      {"de_DE@euro.UTF-8", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::LocaleNameSaysUtf8(c.name), c.utf8) << c.name;
}

// LC_ALL before LC_CTYPE before LANG; a UTF-8 locale the system lacks is UTF-8 all the
// same, and its files are not looked for.
TEST(UseLocaleCharacterType, ALocaleNamedAsUtf8IsUtf8WithoutLoadingIt) {
  testing_support::ScopedEnvironment env;
  env.set("LC_ALL", "");
  env.set("LC_CTYPE", "xx_XX.UTF-8");
  env.set("LANG", "de_DE.ISO-8859-1");
  platform::UseLocaleCharacterType();
  EXPECT_TRUE(platform::LocaleIsUtf8());
  EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "C");
}

}  // namespace
