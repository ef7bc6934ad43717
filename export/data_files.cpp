/*
 * Turns file names typed on the command line into paths and reads course and player records from
 * them. Names go through FoundDataFile, which applies the data folder before looking for the file
 * on disk. Failures travel as platform::FileError; FoundDataFiles reports them and carries on,
 * while the readers let them reach the caller, except for a missing player file.
 */
#include "export/data_files.h"

#include <algorithm>
#include <cerrno>

#include "export/output.h"
#include "platform/files/data_folder.h"
#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "store/data_folder_names.h"
#include "store/game_file_name.h"
#include "store/record_stream.h"

namespace exporting {

std::vector<std::string> GameFilesOf(const platform::CommandLine& line) {
  if (line.operands.empty()) return {std::string(store::kDefaultGameFile)};
  return line.operands;
}

std::filesystem::path FoundDataFile(const std::filesystem::path& typed) {
  return platform::ResolveDataFile(platform::InDataFolder(typed, platform::DataFolder(store::kDataFolderSetting)));
}

std::vector<std::filesystem::path> FoundDataFiles(const std::vector<std::string>& typed, int& status) {
  std::vector<std::filesystem::path> found;
  for (const auto& name : typed) {
    // The try sits inside the loop so that one bad name does not stop the rest. Status is only
    // ever set to failure, so an earlier failure survives later successes.
    try {
      found.push_back(FoundDataFile(name));
    } catch (const platform::FileError& e) {
      ComplainAbout(e);
      status = platform::kExitFailure;
    }
  }
  return found;
}

RecordsOf<store::CourseRecord> ReadCourseFile(const std::filesystem::path& path) {
  RecordsOf<store::CourseRecord> file{path, {}};
  store::ForEachRecord<store::CourseRecord>(
      path, [&](int, store::CourseRecord course) { file.records.push_back(std::move(course)); });
  return file;
}

void RefuseOtherDataFiles(const std::filesystem::path& path) {
  // Only the name is compared, in upper case, so any spelling of the case is caught; the contents
  // are not examined.
  std::string name = platform::UpperName(path.filename().string());
  if (name == store::kCourseFileName || name == store::kPlayerFileName)
    throw platform::FileError(path.string(), "not a game file");
}

store::PlayerRecord ReadPlayerRecord(const std::filesystem::path& path) {
  // Starts as zeros so that a missing file or an absent first record still decodes to a complete
  // record.
  std::vector<std::uint8_t> first(store::PlayerRecord::kLength, 0);
  try {
    store::RecordStream stream(path, store::PlayerRecord::kLength);
    auto bytes = stream.next();
    std::copy(bytes.begin(), bytes.end(), first.begin());
  } catch (const platform::FileError& e) {
    // Only a file that does not exist counts as empty; other errors go on to the caller.
    if (e.error() != ENOENT) throw;
  }
  return store::PlayerRecord::Decode(first);
}

}  // namespace exporting
