#include "convert/conversion_files.h"

#include "platform/data_folder.h"
#include "platform/data_path.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "store/atomic_replace.h"
#include "store/game_file_name.h"
#include "toolkit/toolkit.h"

namespace convert {

namespace {

constexpr const char* kWorkName = "CARD_LAN.$~$";
constexpr const char* kBackupFile = "CARD_LAN.~!~";

// A name without a folder lies in the data folder; paths are absolute, so that every
// message names the folder with the file.
std::filesystem::path Found(const std::filesystem::path& typed) {
  return platform::ResolveDataFile(platform::InDataFolder(typed));
}

std::filesystem::path Comparable(const std::filesystem::path& p) {
  return std::filesystem::absolute(p).lexically_normal();
}

void RemoveQuietly(const std::filesystem::path& path) {
  try {
    if (platform::Files().exists(path)) platform::Files().remove(path);
  } catch (const platform::FileError&) {
    // The failure that led here is the one to report.
  }
}

}  // namespace

ConversionFiles ConversionFilesFor(std::string_view commandLine) {
  // The same naming as the golf log's, so both programs take the same file for one name.
  store::GameFile named = store::GameFileFromCommandLine(commandLine);
  ConversionFiles f;
  f.gameName = named.shownName;
  f.game = Found(named.path);
  // The working file must share the game file's folder for the final rename to be atomic.
  f.gameWork = Found(f.game.parent_path() / kWorkName);
  f.backup = Found(kBackupFile);
  f.backupWork = Found(kWorkName);
  f.player = Found("PLAYER.DAT");
  f.playerWork = Found("PLAYER.NEW");
  f.playerOld = Found("PLAYER.OLD");
  return f;
}

bool IsConverterFile(const ConversionFiles& f) {
  auto game = Comparable(f.game);
  for (const auto* own : {&f.gameWork, &f.backup, &f.backupWork, &f.player, &f.playerWork, &f.playerOld})
    if (Comparable(*own) == game) return true;
  return false;
}

std::string LeftoverPlayerFile(const ConversionFiles& f) {
  for (const auto* leftover : {&f.playerOld, &f.playerWork})
    if (platform::Files().exists(*leftover)) return platform::UpperName(leftover->filename().string());
  return {};
}

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
  auto file = platform::Files().open(path, false);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->size()));
  bytes.resize(file->readAt(0, bytes));
  return bytes;
}

void RemoveStaleWorkFiles(const ConversionFiles& f) {
  toolkit::DeleteFile(f.backupWork.string());
  if (f.gameWork != f.backupWork) toolkit::DeleteFile(f.gameWork.string());
}

void ReplaceThroughWorkFile(const std::filesystem::path& target, const std::filesystem::path& work,
                            std::span<const std::uint8_t> contents) {
  try {
    store::ReplaceFileAtomically(target, work, contents);
  } catch (const platform::FileError&) {
    RemoveQuietly(work);
    throw;
  }
}

}  // namespace convert
