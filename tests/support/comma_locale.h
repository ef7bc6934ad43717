// Switches every category of the C locale to a German one, whose decimal mark is a comma,
// for a test's lifetime. Where the machine has no such locale one is built once per run
// with localedef in a temporary folder (found through LOCPATH).
#pragma once

#include <string>

#include "support/scoped_environment.h"

namespace testing_support {

class CommaLocale {
 public:
  CommaLocale();
  ~CommaLocale();
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // False when no comma locale could be had; whyNot() then says why.
  bool active() const { return active_; }
  const std::string& whyNot() const { return whyNot_; }

 private:
  ScopedEnvironment locpath_;
  bool active_ = false;
  std::string whyNot_;
};

}  // namespace testing_support
