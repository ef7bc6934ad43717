#include "convert/conversion_files.h"

#include "convert/player_conversion.h"
#include "platform/files/data_folder.h"
#include "platform/files/data_path.h"
#include "platform/files/file_system.h"
#include "store/atomic_replace.h"
#include "store/data_folder_names.h"
#include "store/game_file_name.h"
#include "store/leftover_files.h"
#include "store/working_file_names.h"

namespace convert {

namespace {

// A name without a folder lies in the data folder; paths are absolute, so that every
// message names the folder with the file.
std::filesystem::path Found(const std::filesystem::path& typed) {
  return platform::ResolveDataFile(platform::InDataFolder(typed, platform::DataFolder(store::kDataFolderSetting)));
}

}  // namespace

ConversionFiles ConversionFilesFor(std::string_view commandLine) {
  // The same naming as the golf log's, so both programs take the same file for one name.
  store::GameFile named = store::GameFileFromCommandLine(commandLine);
  ConversionFiles f;
  f.gameName = named.shownName;
  f.typedName = std::string(commandLine);
  f.game = Found(named.path);
  // The working file must share the game file's folder for the final rename to be atomic.
  f.gameWork = Found(f.game.parent_path() / store::kConverterGameWorkName);
  f.backup = Found(store::kConverterBackupName);
  f.backupWork = Found(store::kConverterGameWorkName);
  f.player = Found(store::kPlayerFileName);
  f.playerWork = Found(store::kConverterPlayerWorkName);
  f.playerOld = Found(store::kConverterPlayerOldName);
  return f;
}

std::string BlockingLeftover(const ConversionFiles& f) {
  auto& fs = platform::Files();
  const bool oldKept = fs.exists(f.playerOld);
  if (oldKept && fs.exists(f.player)) return platform::UpperName(f.playerOld.filename().string());
  // PLAYER.OLD, given back its name, is the player file PLAYER.NEW would stand beside.
  const bool wholePlayer = oldKept ? platform::ReadWholeFile(f.playerOld).size() >= kV5PlayerLength
                                   : store::PlayerFileIsWhole(f.player.parent_path());
  if (fs.exists(f.playerWork) && !wholePlayer) return platform::UpperName(f.playerWork.filename().string());
  return {};
}

void RecoverInterruptedRun(const ConversionFiles& f) {
  auto& fs = platform::Files();
  if (fs.exists(f.playerOld) && !fs.exists(f.player)) {
    fs.rename(f.playerOld, f.player);
    fs.syncFolder(f.player.parent_path());
  }
  store::DiscardPlayerConversionWork(f.player.parent_path());
  store::DiscardEntriesNamed(f.backupWork.parent_path() / store::kConverterGameWorkName);
  store::DiscardEntriesNamed(f.game.parent_path() / store::kConverterGameWorkName);
}

void ReplaceThroughWorkFile(const std::filesystem::path& target, const std::filesystem::path& work,
                            std::span<const std::uint8_t> contents) {
  store::ReplaceFileAtomically(target, work.filename().string(), contents, store::LinkedTarget::kKeepLink);
}

void ReplaceBackupFile(const ConversionFiles& files, std::span<const std::uint8_t> contents) {
  store::ReplaceFileAtomically(files.backup, files.backupWork.filename().string(), contents,
                               store::LinkedTarget::kReplaceLink);
}

}  // namespace convert
