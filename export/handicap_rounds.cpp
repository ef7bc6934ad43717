#include "export/handicap_rounds.h"

#include <cerrno>

#include "export/data_files.h"
#include "export/record_stream.h"
#include "platform/files/file_error.h"
#include "store/data_folder_names.h"

namespace exporting {

std::vector<store::CourseRecord> CoursesForLookup() {
  try {
    return ReadCourseFile(FoundDataFile(store::kCourseFileName)).records;
  } catch (const platform::FileError& e) {
    if (e.error() != ENOENT) throw;
    return {};
  }
}

void AppendRounds(const std::filesystem::path& path, int file, const std::vector<store::CourseRecord>& courses,
                  std::vector<rules::Round>& rounds,
                  const std::function<void(const rules::Round&, const store::GameRecord&)>& seen) {
  RefuseOtherDataFiles(path);
  const std::size_t before = rounds.size();
  try {
    ForEachRecord<store::GameRecord>(path, [&](int number, const store::GameRecord& game) {
      rounds.push_back(rules::RoundOf(file, number, game, courses));
      if (seen) seen(rounds.back(), game);
    });
  } catch (...) {
    rounds.resize(before);
    throw;
  }
}

}  // namespace exporting
