// A locale the machine may lack, built once per test program with localedef in a
// temporary folder (removed when the program ends); setlocale finds it through LOCPATH.
#pragma once

#include <optional>
#include <string>

#include "support/scoped_environment.h"

namespace testing_support {

// The folder that holds the locale `name` ("de_DE.UTF-8") built from the source `source`
// ("de_DE") and character set `charset` ("UTF-8"), or nothing when it could not be built.
std::optional<std::string> BuiltLocaleFolder(const std::string& source, const std::string& charset);

// Switches one locale category to `source`.`charset` for a test's lifetime, building the
// locale with localedef where the machine has none, and puts "C" back at the end. `fits`
// says whether the switched locale is the one the test needs (a system's locale of that
// name may differ); a test skips with whyNot() when active() is false.
class ScopedBuiltLocale {
 public:
  ScopedBuiltLocale(int category, const std::string& source, const std::string& charset, bool (*fits)());
  ~ScopedBuiltLocale();
  ScopedBuiltLocale(const ScopedBuiltLocale&) = delete;
  ScopedBuiltLocale& operator=(const ScopedBuiltLocale&) = delete;

  bool active() const { return active_; }
  const std::string& whyNot() const { return whyNot_; }

 private:
  bool Switched() const;

  int category_;
  std::string name_;
  bool (*fits_)();
  ScopedEnvironment locpath_;
  bool active_ = false;
  std::string whyNot_;
};

}  // namespace testing_support
