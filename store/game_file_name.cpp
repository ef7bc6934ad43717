#include "store/game_file_name.h"

#include <sys/stat.h>

#include <vector>

#include "platform/files/data_path.h"
#include "platform/text/locale_text.h"
#include "store/bytes.h"
#include "store/data_folder_names.h"
#include "store/working_file_names.h"

namespace store {

namespace {

// The data files beside the game file and every name a rewrite, a deletion or a
// conversion writes to, renames to or deletes.
constexpr std::string_view kOwnFileNames[] = {kCourseFileName,
                                              kPlayerFileName,
                                              kGameDeletionWorkName,
                                              kCourseDeletionWorkName,
                                              kPlayerSaveWorkName,
                                              kConverterGameWorkName,
                                              kConverterPlayerWorkName,
                                              kConverterPlayerOldName,
                                              kConverterBackupName,
                                              kOldGameDeletionBackupName,
                                              kOldCourseDeletionBackupName};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::string NotAGameFile(const GameFile& gameFile, std::string_view why) {
  return gameFile.path.string() + " cannot be a game file: " + std::string(why);
}

// What stands under the name: checked without following a link, then through it.
std::optional<std::string> KindRefusal(const GameFile& gameFile, const std::filesystem::path& entry) {
  struct stat st {};
  if (::lstat(entry.c_str(), &st) != 0) return std::nullopt;
  if (S_ISLNK(st.st_mode) && ::stat(entry.c_str(), &st) != 0) return NotAGameFile(gameFile, "it is a link to nothing");
  if (!S_ISREG(st.st_mode)) return NotAGameFile(gameFile, "it is not a regular file (a folder or a device)");
  return std::nullopt;
}

}  // namespace

bool IsOwnFileName(const std::filesystem::path& path) {
  const std::string upper = platform::UpperName(path.filename().string());
  for (auto own : kOwnFileNames)
    if (upper == own) return true;
  return false;
}

GameFile GameFileFromCommandLine(std::string_view commandLine) {
  std::string typed = Trim(commandLine);
  if (typed.empty()) typed = kDefaultGameFile;
  return GameFile{platform::UpperName(platform::LocaleTextToCp437(typed)), typed};
}

std::optional<std::string> GameFileRefusal(const GameFile& gameFile, const std::filesystem::path& dataFolder) {
  const std::string ownFile =
      "the name is one of the program's own files (the course or player file, a working or backup file)";
  if (gameFile.path.filename().empty()) return NotAGameFile(gameFile, "it names a folder");
  if (IsOwnFileName(gameFile.path)) return NotAGameFile(gameFile, ownFile);
  // The name as typed, or else every entry of another case, must be a regular file.
  std::vector<std::filesystem::path> entries{gameFile.path};
  struct stat typed {};
  if (::lstat(gameFile.path.c_str(), &typed) != 0) entries = platform::EntriesNamed(gameFile.path);
  bool anyRegular = entries.empty();
  std::optional<std::string> refusal;
  for (const auto& entry : entries) {
    if (auto why = KindRefusal(gameFile, entry))
      refusal = why;
    else
      anyRegular = true;
  }
  if (!anyRegular) return refusal;

  const std::filesystem::path found = platform::ResolveDataFile(gameFile.path);
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::canonical(found, ec);
  if (!ec && IsOwnFileName(target)) return NotAGameFile(gameFile, "it leads to " + target.string() + ": " + ownFile);
  struct stat game {};
  if (::stat(found.c_str(), &game) != 0) return std::nullopt;
  for (const char* data : {kCourseFileName, kPlayerFileName}) {
    struct stat st {};
    const std::filesystem::path other = platform::ResolveDataFile(dataFolder / data);
    if (::stat(other.c_str(), &st) == 0 && SameFile(st, game))
      return NotAGameFile(gameFile, "it is the data folder's " + std::string(data) + " under another name");
  }
  return std::nullopt;
}

}  // namespace store
