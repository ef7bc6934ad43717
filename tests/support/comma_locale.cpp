#include "support/comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace testing_support {

namespace {

constexpr const char* kLocaleName = "de_DE.UTF-8";

bool SwitchedToComma() {
  if (!std::setlocale(LC_ALL, kLocaleName)) return false;
  if (std::strcmp(std::localeconv()->decimal_point, ",") == 0) return true;
  std::setlocale(LC_ALL, "C");
  return false;
}

// The folder with the locale built by localedef, removed when the test program ends.
class BuiltLocale {
 public:
  BuiltLocale() {
    folder_ = std::filesystem::temp_directory_path() / ("cardlan-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    std::string command = "localedef -i de_DE -f UTF-8 '" + (folder_ / kLocaleName).string() + "' >/dev/null 2>&1";
    (void)std::system(command.c_str());  // warnings give a non-zero status with a usable locale
    built_ = std::filesystem::exists(folder_ / kLocaleName / "LC_NUMERIC");
  }
  ~BuiltLocale() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  bool built() const { return built_; }
  std::string folder() const { return folder_.string(); }

 private:
  std::filesystem::path folder_;
  bool built_ = false;
};

}  // namespace

CommaLocale::CommaLocale() {
  if (SwitchedToComma()) {
    active_ = true;
    return;
  }
  static BuiltLocale built;
  if (!built.built()) {
    whyNot_ = "no de_DE.UTF-8 locale, and localedef could not build one";
    return;
  }
  locpath_.set("LOCPATH", built.folder());
  active_ = SwitchedToComma();
  if (!active_) whyNot_ = "the de_DE.UTF-8 locale built by localedef would not load";
}

CommaLocale::~CommaLocale() {
  if (active_) std::setlocale(LC_ALL, "C");
}

}  // namespace testing_support
