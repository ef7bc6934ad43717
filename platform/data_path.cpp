#include "platform/data_path.h"

#include <algorithm>

#include "platform/file_system.h"

namespace platform {

std::string UpperName(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::filesystem::path ResolveDataFile(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  std::string wanted = UpperName(path.filename().string());
  FileSystem& fs = Files();
  if (fs.exists(path)) return path;
  auto names = fs.list(folder);
  std::sort(names.begin(), names.end());  // the same pick every time when several match
  for (const auto& name : names) {
    if (UpperName(name) == wanted && fs.exists(folder / name)) return folder / name;
  }
  return folder / wanted;
}

}  // namespace platform
