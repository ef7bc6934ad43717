/*
 * Asks for de_DE.UTF-8 in all categories and accepts it only if localeconv reports "," as the
 * decimal point.
 */
#include "support/comma_locale.h"

#include <clocale>
#include <cstring>

namespace testing_support {

namespace {

bool DecimalMarkIsAComma() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }

}  // namespace

CommaLocale::CommaLocale() : ScopedBuiltLocale(LC_ALL, "de_DE", "UTF-8", DecimalMarkIsAComma) {}

}  // namespace testing_support
