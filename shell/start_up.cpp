#include "shell/start_up.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/cp437.h"
#include "store/bytes.h"

namespace shell {

namespace {

constexpr std::size_t kGolferNameLength = 30;

// The passwd entry's full name up to its first comma, else the login name.
std::string AccountName() {
  const passwd* entry = getpwuid(getuid());
  if (entry == nullptr) return {};
  std::string fullName = entry->pw_gecos ? entry->pw_gecos : "";
  fullName = fullName.substr(0, fullName.find(','));
  if (!store::Trim(fullName).empty()) return fullName;
  return entry->pw_name ? entry->pw_name : "";
}

}  // namespace

std::string GolferNameFromSettings() {
  const char* setting = std::getenv("CARDLAN_GOLFER");
  std::string name = platform::Utf8ToCp437(setting ? setting : AccountName());
  if (name.size() > kGolferNameLength) name.resize(kGolferNameLength);
  return store::TrimRight(name);
}

std::string MakeSelectHint() { return " Select \x18\x19 \x11\xC4\xD9"; }

}  // namespace shell
