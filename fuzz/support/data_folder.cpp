/*
 * Gives a whole-program fuzz run a folder of its own and judges what the run left there.
 * ReadSeedFiles turns input bytes into named files, DataFolder writes them below a fresh scratch
 * root, and RunInFolder makes a folder current and installs a file system that checks paths before
 * passing calls on. Afterwards ReadFolder collects the contents and CheckFolder compares them with
 * the seeded ones, handing each data file to CheckDataFile. The current directory and the
 * installed file system belong to the whole process, so one RunInFolder may live at a time, and it
 * must end before its DataFolder does.
 */
#include "fuzz/support/data_folder.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "fuzz/support/fuzz_input.h"
#include "platform/files/data_path.h"
#include "platform/files/file_system.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

// Memory-backed when the machine has it: the runs write and flush files many times a second.
fs::path ScratchRoot() {
  // The variable wins over both defaults. The folder it names has to exist, since mkdtemp creates
  // just the last part of the path.
  if (const char* dir = std::getenv("CARDLAN_FUZZ_TMP")) return dir;
  if (fs::is_directory("/dev/shm")) return "/dev/shm";
  return fs::temp_directory_path();
}

// Compares the paths part by part, so /a/data2 is not inside /a/data, and /a/data/../x becomes
// /a/x and is refused. It works on the text alone and so can answer for files not yet created. The
// folder must be absolute and normalized.
bool Inside(const fs::path& folder, const fs::path& path) {
  fs::path full = (path.is_absolute() ? path : fs::current_path() / path).lexically_normal();
  auto [end, rest] = std::mismatch(folder.begin(), folder.end(), full.begin(), full.end());
  return end == folder.end() && rest != full.end();
}

// Passes every operation to the real file system once its path is inside the folder.
class GuardedFiles : public platform::FileSystem {
 public:
  explicit GuardedFiles(fs::path folder) : folder_(std::move(folder)) {}

  std::unique_ptr<platform::OpenFile> open(const fs::path& path, bool create) override {
    guard(path, "opened");
    return real().open(path, create);
  }
  std::unique_ptr<platform::OpenFile> openForReading(const fs::path& path) override {
    guard(path, "opened");
    return real().openForReading(path);
  }
  // Questions such as exists, list and status go through unguarded: looking outside the folder is
  // allowed, while opening, creating, renaming or removing there fails the run.
  bool exists(const fs::path& path) override { return real().exists(path); }
  std::vector<std::string> list(const fs::path& folder) override { return real().list(folder); }
  // Both ends are checked before anything moves, because a rename can carry a file out of the
  // folder or replace one outside it.
  void rename(const fs::path& from, const fs::path& to) override {
    guard(from, "renamed");
    guard(to, "renamed onto");
    real().rename(from, to);
  }
  void remove(const fs::path& path) override {
    guard(path, "removed");
    real().remove(path);
  }
  void syncFolder(const fs::path& folder) override { real().syncFolder(folder); }
  std::unique_ptr<platform::OpenFile> createExclusive(const fs::path& path, std::uint32_t mode) override {
    guard(path, "created");
    return real().createExclusive(path, mode);
  }
  bool removeEntry(const fs::path& path) override {
    guard(path, "removed");
    return real().removeEntry(path);
  }
  std::optional<fs::path> readLink(const fs::path& path) override { return real().readLink(path); }
  std::optional<platform::FileAttributes> attributes(const fs::path& path) override { return real().attributes(path); }
  std::optional<platform::FileIdentity> identity(const fs::path& path) override { return real().identity(path); }
  std::optional<platform::FileStatus> status(const fs::path& path, platform::Links links) override {
    return real().status(path, links);
  }
  bool writable(const fs::path& path) override { return real().writable(path); }

 private:
  static platform::FileSystem& real() { return platform::PosixFileSystem(); }
  void guard(const fs::path& path, const char* what) const {
    Check(Inside(folder_, path), "a file outside the data folder was " + std::string(what) + ": " + path.string());
  }
  fs::path folder_;
};

// Owns the file system whose bare pointer is installed, so it has to live until that pointer is
// withdrawn.
std::unique_ptr<GuardedFiles> guard;

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts n from 0 and needs (n + 1) * length bytes to be there; the callers stop at size / length.
std::vector<std::uint8_t> RecordAt(const std::vector<std::uint8_t>& bytes, std::size_t n, std::size_t length) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(n * length),
          bytes.begin() + static_cast<std::ptrdiff_t>((n + 1) * length)};
}

}  // namespace

// Each number is brought into range by a remainder, so any input gives a valid list; names must
// not be empty. A name drawn twice keeps its last contents, so there can be fewer files than
// count.
FolderContents ReadSeedFiles(FuzzInput& in, std::span<const char* const> names, int maxFiles, std::size_t maxLength) {
  FolderContents files;
  int count = in.byte() % (maxFiles + 1);
  for (int i = 0; i < count; ++i) {
    std::string name = names[in.byte() % names.size()];
    std::size_t length = in.word() % (maxLength + 1);
    std::size_t chunkSize = in.word() % (maxLength + 1);
    auto chunk = in.take(chunkSize == 0 ? length : chunkSize);
    // Starts as zeros, so whatever the chunk does not fill stays zero when the input runs out
    // early.
    std::vector<std::uint8_t> bytes(length, 0);
    if (chunkSize == 0) {
      std::copy(chunk.begin(), chunk.end(), bytes.begin());
    } else if (!chunk.empty()) {
      // A two-byte chunk AB with length 5 gives ABABA, and a chunk longer than the file is cut.
      // This lets a short input make a file of many records.
      for (std::size_t at = 0; at < length; ++at) bytes[at] = chunk[at % chunk.size()];
    }
    files[name] = std::move(bytes);
  }
  return files;
}

void TraceRun(const FolderContents& files, std::string_view commandLine, std::span<const std::uint8_t> keys) {
  if (!std::getenv("CARDLAN_FUZZ_TRACE")) return;
  for (const auto& [name, bytes] : files) std::fprintf(stderr, "file %s: %zu bytes\n", name.c_str(), bytes.size());
  std::fprintf(stderr, "command line: \"%.*s\"\nkeys:", static_cast<int>(commandLine.size()), commandLine.data());
  for (std::uint8_t b : keys) {
    // A blank prints as 20, not as itself, so it can be told from the spaces between the keys.
    if (b > 32 && b < 127)
      std::fprintf(stderr, " %c", b);
    else
      std::fprintf(stderr, " %02X", b);
  }
  std::fprintf(stderr, "\n");
}

void TraceScreen(const platform::Screen& screen) {
  if (!std::getenv("CARDLAN_FUZZ_TRACE")) return;
  for (int row = 1; row <= screen.rows(); ++row) {
    auto text = screen.rowText(row);
    std::fprintf(stderr, "%2d|%.*s|\n", row, static_cast<int>(text.size()), text.data());
  }
}

DataFolder::DataFolder() {
  std::string pattern = (ScratchRoot() / "cardlan-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern itself, so the real folder name can be read from it
  // afterwards.
  Check(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
  root_ = fs::path(pattern).lexically_normal();
  // The data folder lies one level below the root, which leaves an empty level around it where
  // nothingBeside can notice a stray file.
  data_ = root_ / "data";
  fs::create_directory(data_);
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  // The form with an error code does not throw on a failed removal, which matters in a destructor.
  fs::remove_all(root_, ignored);
}

void DataFolder::seed(const FolderContents& files) {
  // The folder serves run after run, so what the last one left is cleared before the new files go
  // in.
  for (const auto& entry : fs::directory_iterator(data_)) fs::remove_all(entry.path());
  for (const auto& [name, bytes] : files) {
    std::ofstream out(data_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

FolderContents ReadFolder(const fs::path& folder) {
  FolderContents files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    Check(entry.is_regular_file(), "the program made only plain files: " + name);
    files[name] = ReadAll(entry.path());
  }
  return files;
}

bool DataFolder::nothingBeside() const {
  auto entries = fs::directory_iterator(root_);
  // The single entry expected is the data folder itself.
  return std::distance(fs::begin(entries), fs::end(entries)) == 1;
}

RunInFolder::RunInFolder(const fs::path& folder) : previous_(fs::current_path()) {
  fs::current_path(folder);
  // The path is read back after the change of folder instead of using the argument. Inside builds
  // relative paths on the current path, so both must have the same spelling even when the scratch
  // root is reached through a link.
  guard = std::make_unique<GuardedFiles>(fs::current_path());
  platform::UseFileSystem(guard.get());
}

RunInFolder::~RunInFolder() {
  // Undone in reverse: the pointer is withdrawn before the object behind it is destroyed.
  platform::UseFileSystem(nullptr);
  guard.reset();
  fs::current_path(previous_);
}

void CheckDataFile(const std::string& name, const std::vector<std::vector<std::uint8_t>>& seeded,
                   const std::vector<std::vector<std::uint8_t>>& allSeeded, const std::vector<std::uint8_t>& after,
                   const RecordLayout& layout) {
  // Untouched, or a leftover working or backup file put back in its place whole.
  if (std::find(allSeeded.begin(), allSeeded.end(), after) != allSeeded.end()) return;
  // Rounds down to whole records: 300 bytes with a record length of 256 give 256, leaving a tail
  // of 44.
  std::size_t whole = after.size() / layout.length * layout.length;
  if (whole != after.size()) {
    // A partial record may only be one that was there and was left alone.
    bool oldTail = std::any_of(seeded.begin(), seeded.end(), [&](const auto& bytes) {
      // Size and tail must both match one seeded file of this name. Records before the tail may
      // have changed in place, but the file may not have grown or shrunk.
      return bytes.size() == after.size() && std::equal(after.begin() + static_cast<std::ptrdiff_t>(whole), after.end(),
                                                        bytes.begin() + static_cast<std::ptrdiff_t>(whole));
    });
    Check(oldTail, name + " was written and ends in a partial record (" + std::to_string(after.size()) + " bytes)");
  }
  if (!layout.statusAt) return;
  // Records come from a seeded file (kept, moved down, or restored from a backup) or were
  // written by the program.
  std::set<std::vector<std::uint8_t>> known;
  // Records are gathered from all seeded files, not just the one of this name, because a backup or
  // work file may have supplied them. Partial tails are left out.
  for (const auto& bytes : allSeeded)
    for (std::size_t n = 0; n < bytes.size() / layout.length; ++n) known.insert(RecordAt(bytes, n, layout.length));
  for (std::size_t n = 0; n < after.size() / layout.length; ++n) {
    auto record = RecordAt(after, n, layout.length);
    if (known.count(record)) continue;
    // The status is a 16-bit word with its low byte first: 01 00 reads as 1 and 00 01 as 256. Only
    // records not found in a seeded file are held to 1 or 2.
    int status = record[*layout.statusAt] | (record[*layout.statusAt + 1] << 8);
    Check(status == 1 || status == 2,
          name + " record " + std::to_string(n + 1) + " was written with status word " + std::to_string(status));
  }
}

// Works in two passes: the first judges every file present after the run, the second looks for
// seeded files that are gone. Program files are matched by upper-case name, all others by their
// exact name.
void CheckFolder(const FolderContents& before, const FolderContents& after,
                 const std::map<std::string, RecordLayout>& dataFiles, const std::set<std::string>& workNames,
                 const std::set<std::string>& outputNames) {
  std::map<std::string, std::vector<std::vector<std::uint8_t>>> seededByName;
  std::vector<std::vector<std::uint8_t>> allSeeded;
  for (const auto& [name, bytes] : before) {
    // Names that differ only in case share one entry, so a data file may match any of them.
    seededByName[platform::UpperName(name)].push_back(bytes);
    allSeeded.push_back(bytes);
  }

  for (const auto& [name, bytes] : after) {
    std::string upper = platform::UpperName(name);
    auto seeded = seededByName[upper];
    if (auto layout = dataFiles.find(upper); layout != dataFiles.end()) {
      if (seeded.empty()) seeded.push_back({});  // created empty, then written
      CheckDataFile(name, seeded, allSeeded, bytes, layout->second);
    } else if (!outputNames.count(upper)) {
      // Reached for work files too: one that was seeded may stay if its bytes are unchanged, but a
      // new one counts as left behind. Output files skip this and may hold anything.
      auto was = before.find(name);
      Check(was != before.end(), "a file was left behind: " + name);
      Check(was->second == bytes, "a file that is not the program's was changed: " + name);
    }
  }
  std::set<std::string> namesAfter;
  for (const auto& [name, bytes] : after) namesAfter.insert(platform::UpperName(name));
  for (const auto& [name, bytes] : before) {
    std::string upper = platform::UpperName(name);
    if (dataFiles.count(upper)) {
      // The upper-case name is enough, so a data file seeded in lower case may come back in
      // capitals.
      Check(namesAfter.count(upper) > 0, "a data file was lost: " + name);
    } else if (!after.count(name) && !workNames.count(upper)) {
      // Work files may disappear. A seeded output file may be rewritten but not removed, unless
      // workNames lists it as well.
      Fail("a file that is not the program's was removed: " + name);
    }
  }
}

}  // namespace fuzzing
