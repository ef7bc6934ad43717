#include "export/data_files.h"

#include <algorithm>
#include <cerrno>

#include "platform/files/data_folder.h"
#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "store/data_folder_names.h"
#include "store/game_file_name.h"
#include "store/record_stream.h"

namespace exporting {

namespace {

template <class Record>
RecordsOf<Record> ReadRecords(const std::filesystem::path& path) {
  RecordsOf<Record> file{path, {}};
  store::ForEachRecord<Record>(path, [&](int, Record record) { file.records.push_back(std::move(record)); });
  return file;
}

}  // namespace

std::vector<std::string> GameFilesOf(const platform::CommandLine& line) {
  if (line.operands.empty()) return {std::string(store::kDefaultGameFile)};
  return line.operands;
}

std::filesystem::path FoundDataFile(const std::filesystem::path& typed) {
  return platform::ResolveDataFile(platform::InDataFolder(typed, platform::DataFolder(store::kDataFolderSetting)));
}

RecordsOf<store::GameRecord> ReadGameFile(const std::filesystem::path& path) {
  return ReadRecords<store::GameRecord>(path);
}

RecordsOf<store::CourseRecord> ReadCourseFile(const std::filesystem::path& path) {
  return ReadRecords<store::CourseRecord>(path);
}

void RefuseOtherDataFiles(const std::filesystem::path& path) {
  std::string name = platform::UpperName(path.filename().string());
  if (name == store::kCourseFileName || name == store::kPlayerFileName)
    throw platform::FileError(path.string(), "not a game file");
}

store::PlayerRecord ReadPlayerRecord(const std::filesystem::path& path) {
  std::vector<std::uint8_t> first(store::PlayerRecord::kLength, 0);
  try {
    store::RecordStream stream(path, store::PlayerRecord::kLength);
    auto bytes = stream.next();
    std::copy(bytes.begin(), bytes.end(), first.begin());
  } catch (const platform::FileError& e) {
    if (e.error() != ENOENT) throw;
  }
  return store::PlayerRecord::Decode(first);
}

}  // namespace exporting
