#include "convert/convert.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "convert/conversion_files.h"
#include "convert/game_conversion.h"
#include "convert/hoplet_screens.h"
#include "convert/player_conversion.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_system.h"
#include "platform/files/folder_lock.h"
#include "platform/run_refused.h"
#include "store/atomic_replace.h"
#include "store/data_folder_names.h"
#include "store/game_file_name.h"
#include "store/record_file.h"
#include "toolkit/toolkit.h"

namespace convert {

namespace {

// Shows why the files cannot be converted, or returns false when they can. Every check
// comes before the first change, so a refused run leaves every file as it was.
bool RefusedBeforeAnyChange(platform::Console& con, const ConversionFiles& files,
                            std::span<const std::uint8_t> gameBytes) {
  if (HoldsCurrentLayout(gameBytes)) {
    ShowAlreadyConverted(con, files.gameName);
    return true;
  }
  if (std::string leftover = BlockingLeftover(files); !leftover.empty()) {
    ShowLeftoverFile(con, leftover);
    return true;
  }
  return false;
}

// The converted player record, or nothing when there is no player file.
std::optional<store::PlayerRecord> ConvertedPlayer(const ConversionFiles& files) {
  if (!platform::Files().exists(files.player)) return std::nullopt;
  auto old = platform::ReadWholeFile(files.player);
  // A file shorter than its one 4-byte record holds no index: it converts as index 0.
  if (old.size() < kV5PlayerLength) old.clear();
  return ConvertPlayerRecord(old);
}

// Locks the data folder and the game file's for the run, after refusing a game file
// that cannot be one or is too large; each refusal comes before anything is touched.
platform::FolderLock TakeFolders(const ConversionFiles& files) {
  store::GameFile named = store::GameFileFromCommandLine(files.typedName);
  const std::filesystem::path dataFolder = platform::DataFolder(store::kDataFolderSetting);
  named.path = platform::InDataFolder(named.path, dataFolder);  // a name without a folder lies in the data folder
  if (auto refusal = store::GameFileRefusal(named, dataFolder)) throw platform::RunRefused(*refusal);
  platform::FolderLock lock = platform::FolderLock::Take(
      {dataFolder, files.game.parent_path(), store::ReplacedFolder(files.game), store::ReplacedFolder(files.player)},
      store::kDataFolderPrograms);
  if (auto refusal = store::OversizeRefusal(files.game, store::GameRecord::kLength))
    throw platform::RunRefused(*refusal);
  return lock;
}

}  // namespace

int RunHoplet(platform::Console& con, std::string_view commandLine) {
  con.screen().setRows(25);
  toolkit::KeyLocksOff(con);
  ConversionFiles files = ConversionFilesFor(commandLine);
  const platform::FolderLock lock = TakeFolders(files);
  ShowBanner(con);

  if (!platform::Files().exists(files.game)) {
    ShowGameFileMissing(con, files.gameName);
    return 1;
  }
  std::vector<std::uint8_t> original = platform::ReadWholeFile(files.game);
  if (RefusedBeforeAnyChange(con, files, original)) return 1;
  con.checkQuit();  // a quit that came while the files were read ends the run here

  RecoverInterruptedRun(files);
  std::optional<store::PlayerRecord> player = ConvertedPlayer(files);
  std::vector<std::uint8_t> converted = ConvertGameFile(original, player ? player->Index : 0.0f);

  // The backup first: from then on the unconverted records exist under its name whatever
  // happens to the game file. The player file goes before the game file because a run
  // that stops between the two is completed by running again, which converts the game
  // file and rewrites the player record unchanged. A quit signal ends the run before the
  // first change, or once every file is converted, never in between.
  ReplaceBackupFile(files, original);
  if (player) {
    auto bytes = player->Encode();
    ReplaceThroughWorkFile(files.player, files.playerWork, bytes);
  }
  ReplaceThroughWorkFile(files.game, files.gameWork, converted);
  con.checkQuit();

  ShowCompletion(con);
  return 0;
}

}  // namespace convert
