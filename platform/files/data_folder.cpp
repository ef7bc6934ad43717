#include "platform/files/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

// Absolute and without "." or ".." steps; as given when the current folder is gone.
std::filesystem::path Absolute(const std::filesystem::path& p) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(p, error);
  if (error) return p;
  full = full.lexically_normal();
  // "/home/pat/golf/" names the same folder as "/home/pat/golf".
  if (full.has_relative_path() && full.filename().empty()) full = full.parent_path();
  return full;
}

}  // namespace

std::filesystem::path DataFolder(const char* setting) {
  const char* value = std::getenv(setting);
  return Absolute(value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path("."));
}

std::filesystem::path InDataFolder(const std::filesystem::path& typed, const std::filesystem::path& dataFolder) {
  if (!typed.has_parent_path()) return dataFolder / typed;
  return Absolute(typed);
}

}  // namespace platform
