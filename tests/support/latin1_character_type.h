// Switches the character type (LC_CTYPE) to an ISO-8859-1 locale for a test's lifetime,
// as a user of such a terminal has it; where the machine has none, one is built with
// localedef.
#pragma once

#include "support/built_locale.h"

namespace testing_support {

class Latin1CharacterType : public ScopedBuiltLocale {
 public:
  Latin1CharacterType();
};

}  // namespace testing_support
