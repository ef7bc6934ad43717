#include "platform/data_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <string>

#include "platform/file_system.h"

namespace platform {

namespace {

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The names of one folder by their upper-case form, with what the folder looked like
// when they were read.
struct Listing {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};
  bool reusable = false;
  std::multimap<std::string, std::string> byUpperName;  // names of one key in name order

  bool describes(const struct stat& st) const {
    return reusable && device == st.st_dev && inode == st.st_ino && SameTime(modified, st.st_mtim) &&
           SameTime(changed, st.st_ctim);
  }
};

Listing Read(const std::filesystem::path& folder, const struct stat& st) {
  // A change within the clock tick of the reading may leave the folder's times as they
  // were: such a listing serves this one look only.
  timespec start{};
  clock_gettime(CLOCK_REALTIME_COARSE, &start);
  Listing listing;
  listing.device = st.st_dev;
  listing.inode = st.st_ino;
  listing.modified = st.st_mtim;
  listing.changed = st.st_ctim;
  listing.reusable = Before(st.st_mtim, start) && Before(st.st_ctim, start);
  // Read from the disk itself: whether a listing is read again depends on the clock, and
  // an unreadable folder lists nothing, so a file layer that counts or fails operations
  // has nothing to do with it.
  std::vector<std::string> names = PosixFileSystem().list(folder);
  std::sort(names.begin(), names.end());  // the same pick every time when several match
  for (auto& name : names) {
    std::string upper = UpperName(name);
    listing.byUpperName.emplace(std::move(upper), std::move(name));
  }
  return listing;
}

// The folder's listing, read again only when the folder has changed since.
const Listing& ListingOf(const std::filesystem::path& folder) {
  static std::map<std::string, Listing> listings;
  static const Listing kUnreadable;
  const std::filesystem::path shown = folder.empty() ? "." : folder;
  struct stat st{};
  if (::stat(shown.c_str(), &st) != 0) return kUnreadable;
  Listing& kept = listings[shown.lexically_normal().string()];
  if (!kept.describes(st)) kept = Read(shown, st);
  return kept;
}

std::vector<std::string> NamesLike(const std::filesystem::path& path) {
  const Listing& listing = ListingOf(path.parent_path());
  auto [first, last] = listing.byUpperName.equal_range(UpperName(path.filename().string()));
  std::vector<std::string> names;
  for (auto it = first; it != last; ++it) names.push_back(it->second);
  return names;
}

}  // namespace

std::string UpperName(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::filesystem::path ResolveDataFile(const std::filesystem::path& path) {
  FileSystem& fs = Files();
  if (fs.exists(path)) return path;
  const std::filesystem::path folder = path.parent_path();
  for (const auto& name : NamesLike(path))
    if (fs.exists(folder / name)) return folder / name;
  return folder / UpperName(path.filename().string());
}

std::vector<std::filesystem::path> EntriesNamed(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> entries;
  for (const auto& name : NamesLike(path)) entries.push_back(path.parent_path() / name);
  return entries;
}

}  // namespace platform
