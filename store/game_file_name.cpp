/*
 * Turns the command line into a game file and decides whether that file may be used as one.
 * GameFileRefusal goes from cheap to thorough: the name as typed, then the kind of entry on disk,
 * then where its links end and whether it is the course or player file by identity. It returns the
 * reason as text, or nothing when the file will do, and leaves acting on it to the caller. It only
 * looks at the disk and changes nothing there.
 */
#include "store/game_file_name.h"

#include <cerrno>
#include <vector>

#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "platform/files/file_system.h"
#include "platform/text/locale_text.h"
#include "store/atomic_replace.h"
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

std::string NotAGameFile(const GameFile& gameFile, std::string_view why) {
  return gameFile.path.string() + " cannot be a game file: " + std::string(why);
}

// What a link leads to; nothing when it leads nowhere (to nothing, or in a loop).
std::optional<platform::FileStatus> LeadsTo(const std::filesystem::path& link) {
  try {
    return platform::Files().status(link, platform::Links::Follow);
  } catch (const platform::FileError& e) {
    // A loop is an answer, namely nowhere; any other failure leaves the question open and is
    // passed on.
    if (e.error() != ELOOP) throw;
    return std::nullopt;
  }
}

// What stands under the name: checked without following a link, then through it.
std::optional<std::string> KindRefusal(const GameFile& gameFile, const std::filesystem::path& entry) {
  auto& fs = platform::Files();
  auto st = fs.status(entry, platform::Links::DoNotFollow);
  // No entry is no objection: the name is free for a new game file.
  if (!st) return std::nullopt;
  // The condition also replaces the link's status with its target's, so the next test judges the
  // target: a link to a folder is refused as a folder.
  if (st->kind == platform::FileKind::Link && !(st = LeadsTo(entry)))
    return NotAGameFile(gameFile, "it is a link to nothing");
  if (st->kind != platform::FileKind::Regular)
    return NotAGameFile(gameFile, "it is not a regular file (a folder or a device)");
  return std::nullopt;
}

}  // namespace

// Compares the last part of the path alone, so such a name is refused in any folder. The names in
// the list must be upper case to match.
bool IsOwnFileName(const std::filesystem::path& path) {
  const std::string upper = platform::UpperName(path.filename().string());
  for (auto own : kOwnFileNames)
    if (upper == own) return true;
  return false;
}

GameFile GameFileFromCommandLine(std::string_view commandLine) {
  std::string typed = Trim(commandLine);
  if (typed.empty()) typed = kDefaultGameFile;
  // The name is converted and put in upper case, but the path keeps the typed bytes, which the
  // file system needs to find the file.
  return GameFile{platform::UpperName(platform::LocaleTextToCp437(typed)), typed};
}

std::optional<std::string> GameFileRefusal(const GameFile& gameFile, const std::filesystem::path& dataFolder) {
  const std::string ownFile =
      "the name is one of the program's own files (the course or player file, a working or backup file)";
  if (gameFile.path.filename().empty()) return NotAGameFile(gameFile, "it names a folder");
  if (IsOwnFileName(gameFile.path)) return NotAGameFile(gameFile, ownFile);
  // The name as typed, or else every entry of another case, must be a regular file.
  std::vector<std::filesystem::path> entries{gameFile.path};
  if (!platform::Files().status(gameFile.path, platform::Links::DoNotFollow))
    entries = platform::EntriesNamed(gameFile.path);
  // With no entry under any case the file is new and passes. Otherwise one usable entry is enough,
  // and a refusal counts only when every entry has one.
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
  // FinalLinkTarget throws on a loop and LeadsTo does not, hence the test first. Normalising
  // shortens a joined path such as "golf/../PLAYER.DAT" for the message.
  const std::filesystem::path target = LeadsTo(found) ? FinalLinkTarget(found).lexically_normal() : found;
  if (IsOwnFileName(target)) return NotAGameFile(gameFile, "it leads to " + target.string() + ": " + ownFile);
  for (const char* data : {kCourseFileName, kPlayerFileName}) {
    // Compares the files themselves, which catches a hard link to PLAYER.DAT whose own name gives
    // nothing away.
    if (platform::SameFile(found, platform::ResolveDataFile(dataFolder / data)))
      return NotAGameFile(gameFile, "it is the data folder's " + std::string(data) + " under another name");
  }
  return std::nullopt;
}

}  // namespace store
