#include "store/leftover_files.h"

#include <optional>
#include <string_view>

#include "platform/files/data_path.h"
#include "platform/files/file_system.h"
#include "store/data_folder_names.h"
#include "store/game_file_name.h"
#include "store/working_file_names.h"

namespace store {

namespace {

constexpr std::string_view kWorkingNamesBesideData[] = {kCourseDeletionWorkName, kPlayerSaveWorkName,
                                                        kGameDeletionWorkName, kConverterGameWorkName};
constexpr std::string_view kWorkingNamesBesideGames[] = {kGameDeletionWorkName, kConverterGameWorkName};
constexpr std::size_t kOldestPlayerRecordLength = 4;

struct Backup {
  std::string_view name;
  std::string_view restoresTo;
};
constexpr Backup kBackups[] = {{kOldGameDeletionBackupName, kDefaultGameFile},
                               {kOldCourseDeletionBackupName, kCourseFileName}};

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The kind of the entry itself (a link is not followed); nothing when there is none.
std::optional<platform::FileKind> EntryKind(const std::filesystem::path& entry) {
  auto st = platform::Files().status(entry, platform::Links::DoNotFollow);
  return st ? std::optional(st->kind) : std::nullopt;
}

bool IsRegular(const std::filesystem::path& entry) { return EntryKind(entry) == platform::FileKind::Regular; }

// Nothing stands under the name in any case: the usual forms of any kind, and a regular
// file (or link to one) whatever its case, which would be taken for the data file.
bool NameIsFree(const std::filesystem::path& path) {
  return platform::EntriesNamed(path).empty() && !platform::Files().exists(platform::ResolveDataFile(path));
}

// The game file is the data folder's CARD_LAN.DAT.
bool DefaultGameFile(const ShellState& state) {
  return platform::UpperName(state.GameFilePath.filename().string()) == kDefaultGameFile &&
         platform::SameFile(FolderOf(state.GameFilePath), state.DataFolder);
}

// A backup beside the data files goes back under its file's name when that name is free
// (its file is missing) and the game file is that default file; every other is kept.
void RecoverBackups(const ShellState& state, const std::filesystem::path& folder, bool dataFolder,
                    std::vector<std::filesystem::path>& kept) {
  auto& fs = platform::Files();
  for (const Backup& backup : kBackups) {
    for (const auto& entry : platform::EntriesNamed(folder / backup.name)) {
      const std::filesystem::path target = folder / backup.restoresTo;
      const bool mayRestore = dataFolder && IsRegular(entry) && NameIsFree(target) &&
                              (backup.restoresTo != kDefaultGameFile || DefaultGameFile(state));
      if (mayRestore) {
        fs.rename(entry, target);
        fs.syncFolder(folder);
      } else {
        kept.push_back(entry.lexically_normal());
      }
    }
  }
}

}  // namespace

void DiscardEntriesNamed(const std::filesystem::path& path) {
  for (const auto& entry : platform::EntriesNamed(path)) {
    if (EntryKind(entry) == platform::FileKind::Directory) continue;
    platform::Files().remove(entry);
  }
}

bool PlayerFileIsWhole(const std::filesystem::path& folder) {
  const std::filesystem::path player = platform::ResolveDataFile(folder / kPlayerFileName);
  const auto st = platform::Files().status(player, platform::Links::Follow);
  return st && st->kind == platform::FileKind::Regular &&
         st->size >= static_cast<std::int64_t>(kOldestPlayerRecordLength);
}

void DiscardPlayerConversionWork(const std::filesystem::path& folder) {
  if (PlayerFileIsWhole(folder)) DiscardEntriesNamed(folder / kConverterPlayerWorkName);
}

std::vector<std::filesystem::path> RecoverLeftoverFiles(const ShellState& state) {
  const std::filesystem::path gameFolder = FolderOf(state.GameFilePath);
  for (auto name : kWorkingNamesBesideData) DiscardEntriesNamed(state.DataFolder / name);
  DiscardPlayerConversionWork(state.DataFolder);
  std::vector<std::filesystem::path> kept;
  RecoverBackups(state, state.DataFolder, true, kept);
  if (!platform::SameFile(gameFolder, state.DataFolder)) {
    for (auto name : kWorkingNamesBesideGames) DiscardEntriesNamed(gameFolder / name);
    RecoverBackups(state, gameFolder, false, kept);
  }
  return kept;
}

}  // namespace store
