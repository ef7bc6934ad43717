// Switches the character type (LC_CTYPE) to an ISO-8859-1 locale for a test's lifetime,
// as a user of such a terminal has it; where the machine has none, one is built with
// localedef.
#pragma once

#include <string>

#include "support/scoped_environment.h"

namespace testing_support {

class Latin1CharacterType {
 public:
  Latin1CharacterType();
  ~Latin1CharacterType();
  Latin1CharacterType(const Latin1CharacterType&) = delete;
  Latin1CharacterType& operator=(const Latin1CharacterType&) = delete;

  // False when no ISO-8859-1 locale could be had; whyNot() then says why.
  bool active() const { return active_; }
  const std::string& whyNot() const { return whyNot_; }

 private:
  ScopedEnvironment locpath_;
  bool active_ = false;
  std::string whyNot_;
};

}  // namespace testing_support
