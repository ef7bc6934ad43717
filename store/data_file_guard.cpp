#include "store/data_file_guard.h"

#include <algorithm>
#include <cerrno>

#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "platform/files/file_system.h"
#include "store/atomic_replace.h"
#include "store/game_file_name.h"

namespace store {

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool IsDataFileName(const std::filesystem::path& path) {
  return platform::UpperName(path.filename().string()).ends_with(".DAT") || IsOwnFileName(path);
}

// Data file names are found whatever their case, so a game file's name in another case is
// that game file to the program.
bool IsGameFileName(const std::filesystem::path& path, const DataFiles& files) {
  const std::string upper = platform::UpperName(path.filename().string());
  for (const auto& game : files.gameFiles)
    if (platform::UpperName(game.filename().string()) == upper) return true;
  return false;
}

// The folders whose .DAT files are data: the data folder and every game file's folder,
// each named once (hundreds of game files of one folder would list it hundreds of times).
std::vector<std::filesystem::path> DataFolders(const DataFiles& files) {
  std::vector<std::filesystem::path> folders{files.dataFolder};
  for (const auto& game : files.gameFiles)
    if (std::find(folders.begin(), folders.end(), FolderOf(game)) == folders.end()) folders.push_back(FolderOf(game));
  return folders;
}

// The folder and the output are looked up once, each data folder or file once against them.
bool InDataFolder(const std::filesystem::path& path, const DataFiles& files) {
  auto& fs = platform::Files();
  const auto folder = fs.identity(FolderOf(path));
  if (!folder) return false;
  for (const auto& data : DataFolders(files))
    if (fs.identity(data) == folder) return true;
  return false;
}

// Every data file that exists, by the name it has on disk.
std::vector<std::filesystem::path> ExistingDataFiles(const DataFiles& files) {
  auto& fs = platform::Files();
  std::vector<std::filesystem::path> found;
  for (const auto& game : files.gameFiles) found.push_back(platform::ResolveDataFile(game));
  for (const auto& folder : DataFolders(files))
    for (const auto& name : fs.list(folder))
      if (IsDataFileName(name)) found.push_back(folder / name);
  return found;
}

std::optional<std::string> NameMatch(const std::filesystem::path& path, const DataFiles& files) {
  if (!IsDataFileName(path) && !IsGameFileName(path, files)) return std::nullopt;
  if (!InDataFolder(path, files)) return std::nullopt;
  return platform::ResolveDataFile(path).filename().string();
}

std::optional<std::string> SameFileMatch(const std::filesystem::path& output, const DataFiles& files) {
  auto& fs = platform::Files();
  const auto id = fs.identity(output);
  if (!id) return std::nullopt;  // nothing there yet
  for (const auto& data : ExistingDataFiles(files))
    if (fs.identity(data) == id) return data.filename().string();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DataFileAt(const std::filesystem::path& output, const DataFiles& files) {
  if (auto name = NameMatch(output, files)) return name;
  try {
    if (auto name = NameMatch(FinalLinkTarget(output), files)) return name;
  } catch (const platform::FileError& e) {
    // A loop of links leads nowhere: writing through it fails on its own. Any other
    // failure leaves unknown where the output would land, so nothing is written.
    if (e.error() != ELOOP) throw;
  }
  return SameFileMatch(output, files);
}

}  // namespace store
