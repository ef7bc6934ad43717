#include "support/latin1_character_type.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

#include "support/built_locale.h"

namespace testing_support {

namespace {

constexpr const char* kLocaleName = "fr_FR.ISO-8859-1";

bool SwitchedToLatin1() {
  if (!std::setlocale(LC_CTYPE, kLocaleName)) return false;
  if (std::string_view(nl_langinfo(CODESET)) == "ISO-8859-1") return true;
  std::setlocale(LC_CTYPE, "C");
  return false;
}

}  // namespace

Latin1CharacterType::Latin1CharacterType() {
  if (SwitchedToLatin1()) {
    active_ = true;
    return;
  }
  const auto folder = BuiltLocaleFolder("fr_FR", "ISO-8859-1");
  if (!folder) {
    whyNot_ = std::string("no ") + kLocaleName + " locale, and localedef could not build one";
    return;
  }
  locpath_.set("LOCPATH", *folder);
  active_ = SwitchedToLatin1();
  if (!active_) whyNot_ = std::string("the ") + kLocaleName + " locale built by localedef would not load";
}

Latin1CharacterType::~Latin1CharacterType() {
  if (active_) std::setlocale(LC_CTYPE, "C");
}

}  // namespace testing_support
