// Switches every category of the C locale to a German one, whose decimal mark is a comma,
// for a test's lifetime. Where the machine has no such locale one is built once per run
// with localedef in a temporary folder (found through LOCPATH).
#pragma once

#include "support/built_locale.h"

namespace testing_support {

class CommaLocale : public ScopedBuiltLocale {
 public:
  CommaLocale();
};

}  // namespace testing_support
