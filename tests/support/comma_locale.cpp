#include "support/comma_locale.h"

#include <clocale>
#include <cstring>

#include "support/built_locale.h"

namespace testing_support {

namespace {

constexpr const char* kLocaleName = "de_DE.UTF-8";

bool SwitchedToComma() {
  if (!std::setlocale(LC_ALL, kLocaleName)) return false;
  if (std::strcmp(std::localeconv()->decimal_point, ",") == 0) return true;
  std::setlocale(LC_ALL, "C");
  return false;
}

}  // namespace

CommaLocale::CommaLocale() {
  if (SwitchedToComma()) {
    active_ = true;
    return;
  }
  const auto folder = BuiltLocaleFolder("de_DE", "UTF-8");
  if (!folder) {
    whyNot_ = "no de_DE.UTF-8 locale, and localedef could not build one";
    return;
  }
  locpath_.set("LOCPATH", *folder);
  active_ = SwitchedToComma();
  if (!active_) whyNot_ = "the de_DE.UTF-8 locale built by localedef would not load";
}

CommaLocale::~CommaLocale() {
  if (active_) std::setlocale(LC_ALL, "C");
}

}  // namespace testing_support
