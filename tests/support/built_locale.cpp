/*
 * Finds or builds a locale and switches one category to it. The constructor first tries the name
 * as the machine has it; if that fails or does not fit, BuiltLocaleFolder runs localedef, LOCPATH
 * is pointed at the result and the switch is tried once more. active_ and whyNot_ keep the
 * outcome, and the destructor resets the category only after a successful switch.
 */
#include "support/built_locale.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testing_support {

namespace {

class LocaleFolder {
 public:
  LocaleFolder() : path_(std::filesystem::temp_directory_path() / ("cardlan-locale-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~LocaleFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::optional<std::string> BuiltLocaleFolder(const std::string& source, const std::string& charset) {
  // Made on the first call and kept until the program ends, so a later call for the same locale
  // finds LC_CTYPE there and skips localedef.
  static LocaleFolder folder;
  const std::filesystem::path locale = folder.path() / (source + "." + charset);
  if (!std::filesystem::exists(locale / "LC_CTYPE")) {
    const std::string command =
        "localedef -i " + source + " -f " + charset + " '" + locale.string() + "' >/dev/null 2>&1";
    (void)std::system(command.c_str());  // warnings give a non-zero status with a usable locale
  }
  if (!std::filesystem::exists(locale / "LC_CTYPE") || !std::filesystem::exists(locale / "LC_NUMERIC"))
    return std::nullopt;
  return folder.path().string();
}

ScopedBuiltLocale::ScopedBuiltLocale(int category, const std::string& source, const std::string& charset,
                                     bool (*fits)())
    : category_(category), name_(source + "." + charset), fits_(fits) {
  if (Switched()) {
    active_ = true;
    return;
  }
  const auto folder = BuiltLocaleFolder(source, charset);
  if (!folder) {
    whyNot_ = "no " + name_ + " locale, and localedef could not build one";
    return;
  }
  locpath_.set("LOCPATH", *folder);
  active_ = Switched();
  if (!active_) whyNot_ = "the " + name_ + " locale built by localedef would not load";
}

ScopedBuiltLocale::~ScopedBuiltLocale() {
  if (active_) std::setlocale(category_, "C");
}

bool ScopedBuiltLocale::Switched() const {
  if (!std::setlocale(category_, name_.c_str())) return false;
  if (fits_()) return true;
  // setlocale has already taken effect when fits_ runs, so a locale that does not fit is undone
  // here before the caller gets false.
  std::setlocale(category_, "C");
  return false;
}

}  // namespace testing_support
