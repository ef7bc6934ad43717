#include "platform/files/data_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>

#include "platform/files/file_system.h"

namespace platform {

namespace {

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

bool FolderTimeSettled(const timespec& t, const timespec& readingStart) {
  constexpr time_t kCoarsestStep = 2;  // seconds, on FAT
  if (t.tv_nsec == 0) return t.tv_sec + kCoarsestStep <= readingStart.tv_sec;
  return Before(t, readingStart);
}

namespace {

// The names of one folder by their upper-case form, with what the folder looked like
// when they were read.
struct Listing {
  std::uint64_t pass = 0;  // the lookup pass it was read or checked in (0: none)
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};
  bool reusable = false;
  bool complete = false;                                // a name not listed is not in the folder (see ReadFolder)
  std::multimap<std::string, std::string> byUpperName;  // names of one key in name order

  bool lists(const std::string& name) const {
    auto [first, last] = byUpperName.equal_range(UpperName(name));
    return std::any_of(first, last, [&](const auto& entry) { return entry.second == name; });
  }
  void add(const std::string& name) {
    auto [first, last] = byUpperName.equal_range(UpperName(name));
    auto at = std::find_if(first, last, [&](const auto& entry) { return entry.second > name; });
    byUpperName.emplace_hint(at, UpperName(name), name);
  }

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
  listing.reusable = FolderTimeSettled(st.st_mtim, start) && FolderTimeSettled(st.st_ctim, start);
  // Read from the disk itself: whether a listing is read again depends on the clock, and
  // an unreadable folder lists nothing, so a file layer that counts or fails operations
  // has nothing to do with it.
  std::optional<FolderNames> read = ReadFolder(folder);
  if (!read) return listing;
  listing.complete = read->complete;
  std::vector<std::string>& names = read->names;
  std::sort(names.begin(), names.end());  // the same pick every time when several match
  for (auto& name : names) {
    std::string upper = UpperName(name);
    listing.byUpperName.emplace(std::move(upper), std::move(name));
  }
  return listing;
}

std::map<std::string, Listing>& Listings() {
  static std::map<std::string, Listing> listings;
  return listings;
}

// The open lookup pass: how many are open, the number of the last (a new one after each
// forgetting) and the names it resolved, by the path as asked.
struct Lookups {
  int open = 0;
  std::uint64_t lastPass = 0;
  std::map<std::string, std::filesystem::path> answers;
  std::uint64_t pass() const { return open > 0 ? lastPass : 0; }  // 0 when none is open
};

Lookups& KeptLookups() {
  static Lookups lookups;
  return lookups;
}

// The folder's listing, read again only when the folder has changed since; within a
// lookup pass, read or checked once.
const Listing& ListingOf(const std::filesystem::path& folder) {
  std::map<std::string, Listing>& listings = Listings();
  static const Listing kUnreadable;
  const std::filesystem::path shown = folder.empty() ? "." : folder;
  const std::uint64_t pass = KeptLookups().pass();
  Listing& kept = listings[shown.lexically_normal().string()];
  if (pass != 0 && kept.pass == pass) return kept;
  struct stat st {};
  if (::stat(shown.c_str(), &st) != 0) return kUnreadable;
  if (!kept.describes(st)) kept = Read(shown, st);
  kept.pass = pass;
  return kept;
}

Listing* CompleteListingInPass(const std::filesystem::path& folder) {
  const std::uint64_t pass = KeptLookups().pass();
  auto& listings = Listings();
  // Most passes hold none: the folder's name is then not even put in order.
  if (pass == 0 || std::none_of(listings.begin(), listings.end(),
                                [&](const auto& kept) { return kept.second.pass == pass && kept.second.complete; }))
    return nullptr;
  const std::filesystem::path shown = folder.empty() ? "." : folder;
  auto kept = listings.find(shown.lexically_normal().string());
  if (kept == listings.end() || kept->second.pass != pass || !kept->second.complete) return nullptr;
  return &kept->second;
}

// Whether the listing shows that nothing stands under the name in the folder. A name the
// kernel would refuse or take for the folder itself is never answered so.
bool ListedAsMissing(const Listing* listing, const std::filesystem::path& folder, const std::string& name) {
  constexpr std::size_t kLongestName = 255;
  if (listing == nullptr || name.empty() || name == "." || name == ".." || name.size() > kLongestName) return false;
  if (listing->lists(name)) return false;
  KnowMissing(folder / name);
  return true;
}

std::vector<std::string> NamesLike(const std::filesystem::path& path) {
  const Listing& listing = ListingOf(path.parent_path());
  auto [first, last] = listing.byUpperName.equal_range(UpperName(path.filename().string()));
  std::vector<std::string> names;
  for (auto it = first; it != last; ++it) names.push_back(it->second);
  return names;
}

std::string LowerName(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The name as given, in upper case and in lower case (each once): the forms a name takes
// on a DOS disk and when copied from one, tried before the folder is read.
std::vector<std::string> UsualForms(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  std::vector<std::string> forms{name};
  for (std::string form : {UpperName(name), LowerName(name)})
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(std::move(form));
  return forms;
}

}  // namespace

void ForgetFolderListings() {
  Listings().clear();
  ForgetLookups();
}

LookupPass::LookupPass() {
  if (KeptLookups().open++ == 0) ForgetLookups();
}

LookupPass::~LookupPass() {
  Lookups& lookups = KeptLookups();
  if (--lookups.open > 0) return;
  lookups.answers.clear();
}

void ForgetLookups() {
  Lookups& lookups = KeptLookups();
  lookups.answers.clear();
  if (lookups.open > 0) ++lookups.lastPass;
}

std::uint64_t OpenLookupPass() { return KeptLookups().pass(); }

void NoteFileCreated(const std::filesystem::path& path) {
  // A missing name resolves to its upper-case form, tried before any other but the name as
  // asked: the answers naming the new file stay true (a name as asked that was a link to
  // nothing is refused before). Every other answer may have gone through a link to the
  // new file, and is looked up again; a complete listing of its folder gains the name,
  // other listings are read again.
  Lookups& lookups = KeptLookups();
  if (std::none_of(lookups.answers.begin(), lookups.answers.end(),
                   [&](const auto& kept) { return kept.second == path; })) {
    ForgetLookups();
    return;
  }
  std::erase_if(lookups.answers, [&](const auto& kept) { return kept.second != path; });
  Listing* listed = CompleteListingInPass(path.parent_path());
  for (auto& [folder, listing] : Listings())
    if (&listing != listed) listing.pass = 0;
  if (listed) listed->add(path.filename().string());
}

std::string UpperName(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

namespace {

std::filesystem::path LookUp(const std::filesystem::path& path) {
  FileSystem& fs = Files();
  const std::filesystem::path folder = path.parent_path();
  const Listing* listed = CompleteListingInPass(folder);
  for (const auto& form : UsualForms(path))
    if (!ListedAsMissing(listed, folder, form) && fs.exists(folder / form)) return folder / form;
  for (const auto& name : NamesLike(path))
    if (fs.exists(folder / name)) return folder / name;
  return folder / UpperName(path.filename().string());
}

}  // namespace

std::filesystem::path ResolveDataFile(const std::filesystem::path& path) {
  Lookups& lookups = KeptLookups();
  if (lookups.pass() == 0) return LookUp(path);
  const std::string asked = path.string();
  if (auto kept = lookups.answers.find(asked); kept != lookups.answers.end()) return kept->second;
  std::filesystem::path answer = LookUp(path);
  lookups.answers.emplace(asked, answer);
  return answer;
}

std::vector<std::filesystem::path> EntriesNamed(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> entries;
  std::vector<FileIdentity> seen;  // a folder that ignores case shows one entry under every form
  const Listing* listed = CompleteListingInPass(path.parent_path());
  for (const auto& form : UsualForms(path)) {
    if (ListedAsMissing(listed, path.parent_path(), form)) continue;
    const std::filesystem::path entry = path.parent_path() / form;
    const auto st = Files().status(entry, Links::DoNotFollow);
    if (!st || std::find(seen.begin(), seen.end(), st->identity) != seen.end()) continue;
    seen.push_back(st->identity);
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace platform
