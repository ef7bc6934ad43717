/*
 * Reads game files record by record into rounds for the handicap index, and loads the courses
 * those rounds are matched against. The courses have to be loaded first, since each round is built
 * with them at hand. Rounds of several files gather in one list that the caller owns, and a file
 * adds either all of its rounds or none.
 */
#include "export/handicap_rounds.h"

#include <array>
#include <cerrno>
#include <string_view>

#include "export/data_files.h"
#include "export/output.h"
#include "platform/command_line.h"
#include "platform/files/file_error.h"
#include "store/bytes.h"
#include "store/data_folder_names.h"
#include "store/record_stream.h"

namespace exporting {

std::vector<store::CourseRecord> CoursesOrNone(int& status) {
  try {
    return ReadCourseFile(FoundDataFile(store::kCourseFileName)).records;
  } catch (const platform::FileError& e) {
    // A missing course file leaves the status alone and is not reported; other failures are, and
    // in both cases the rounds are read without courses.
    if (e.error() != ENOENT) {
      ComplainAbout(e);
      status = platform::kExitFailure;
    }
    return {};
  }
}

namespace {

// Where the fields the index reads lie in a game record, from the record's layout.
using store::GameField;
constexpr auto kDate = GameField("game_date");
constexpr auto kCourseName = GameField("course_name");
constexpr auto kHolesPlayed = GameField("holes_played");
constexpr auto kTotalStrokes = GameField("total_strokes");
constexpr auto kParPlayed = GameField("par_played");
// The # stands for the hole, so this one field covers all 18; offsetOf takes the hole counted from
// 0.
constexpr auto kHolePar = GameField("hole_#_par");
constexpr auto kHoleStrokes = GameField("hole_#_strokes");

std::string_view TextAt(std::span<const std::uint8_t> bytes, const store::Field<store::GameRecord>& field) {
  return store::GetTextView(bytes, field.offset, field.width);
}

// A round read from the record's bytes without decoding the rest of it: the first pass
// over a long file reads every record.
rules::Round RoundOfBytes(int file, int number, std::span<const std::uint8_t> bytes,
                          const std::vector<store::CourseRecord>& courses) {
  std::array<store::HoleScore, 18> holes{};
  for (std::size_t h = 0; h < holes.size(); ++h)
    holes[h] = {store::GetInt16(bytes, kHolePar.offsetOf(h)), store::GetInt16(bytes, kHoleStrokes.offsetOf(h))};
  // The texts are views into the record's bytes, so the fields must not be kept longer than those
  // bytes.
  const rules::RoundFields fields{TextAt(bytes, kDate),
                                  TextAt(bytes, kCourseName),
                                  store::GetFloat(bytes, kHolesPlayed.offset),
                                  store::GetFloat(bytes, kTotalStrokes.offset),
                                  store::GetInt16(bytes, kParPlayed.offset),
                                  holes};
  return rules::RoundOf(file, number, fields, courses);
}

}  // namespace

void AppendRounds(const std::filesystem::path& path, int file, const std::vector<store::CourseRecord>& courses,
                  std::vector<rules::Round>& rounds,
                  const std::function<void(std::string_view storedCourseName)>& seen) {
  // Done before the stream is opened, so a refused file leaves the list untouched.
  RefuseOtherDataFiles(path);
  const std::size_t before = rounds.size();
  try {
    store::RecordStream stream(path, store::GameRecord::kLength);
    // An empty span marks the end of the file.
    for (auto bytes = stream.next(); !bytes.empty(); bytes = stream.next()) {
      rounds.push_back(RoundOfBytes(file, static_cast<int>(stream.number()), bytes, courses));
      // Called once a round, right after it is added, so a caller that appends each name keeps its
      // list in step with the rounds.
      if (seen) seen(TextAt(bytes, kCourseName));
    }
  } catch (...) {
    // Catches everything, an exception out of seen included. Only the rounds are taken back here;
    // what seen has stored is for the caller to undo.
    rounds.resize(before);
    throw;
  }
}

}  // namespace exporting
