/*
 * Builds the golf log's data files from a few made-up records, in folders that vanish with their
 * TempFolder object. The records are filled in memory, encoded by their own Encode and written one
 * after another with nothing between them. Trouble in making a folder or file is thrown as a
 * runtime_error.
 */
#include "data_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "store/bytes.h"
#include "store/records.h"

namespace bench {

namespace {

// Works for any record type whose Encode gives a contiguous run of bytes with data() and size().
template <class Record>
void Append(std::ofstream& out, const Record& record) {
  const auto bytes = record.Encode();
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// The name is built and padded exactly as in BenchGame, so BenchGame(2, ...) belongs to
// BenchCourse(2). Fields not set here keep the defaults of CourseRecord.
store::CourseRecord BenchCourse(int n) {
  store::CourseRecord c;
  c.CourseName = store::Padded("COURSE " + std::to_string(n), store::kCourseNameWidth);
  c.SavedFlag = 1;
  return c;
}

store::GameRecord BenchGame(int course, float holesPlayed, float strokes) {
  store::GameRecord g;
  g.CourseName = store::Padded("COURSE " + std::to_string(course), store::kCourseNameWidth);
  g.GameDate = "06/05/95  ";
  g.HolesPlayed = holesPlayed;
  g.TotalStrokes = strokes;
  // Follows from the strokes given, so 81 strokes make a net score of 71.
  g.NetScore = g.TotalStrokes - 10;
  g.GreensInReg = 9;
  g.TotalPutts = 32;
  g.FairwayHoles = 14;
  g.FairwaysHit = 7;
  g.WriterTag = store::kGameWriterTag;
  g.SavedFlag = 1;
  return g;
}

TempFolder::TempFolder() {
  // mkdtemp overwrites the X's with the name it chose, so this must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/cardlan-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error code keeps a file that cannot be removed from throwing out of the destructor, which
  // would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WriteFewRecords(const std::string& folder) {
  constexpr int kCourses = 2;
  constexpr int kGames = 3;
  std::ofstream courses(folder + "/course.dat", std::ios::binary);
  for (int n = 1; n <= kCourses; ++n) Append(courses, BenchCourse(n));
  std::ofstream games(folder + "/card_lan.dat", std::ios::binary);
  // The games alternate between the courses: n = 1, 2, 3 gives courses 2, 1, 2 with 81, 82 and 83
  // strokes.
  for (int n = 1; n <= kGames; ++n) Append(games, BenchGame(n % kCourses + 1, 18.0f, static_cast<float>(80 + n)));
  std::ofstream player(folder + "/player.dat", std::ios::binary);
  store::PlayerRecord p;
  p.Index = 12.5f;
  Append(player, p);
  if (!courses || !games || !player) throw std::runtime_error("cannot write the data files in " + folder);
}

void AddOtherFiles(const std::string& folder, int count) {
  for (int n = 1; n <= count; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/note%05d.txt", n);
    // O_EXCL makes a name that already exists an error, so a second call on the same folder
    // throws.
    const int fd = open((folder + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) throw std::runtime_error("cannot make the other files in " + folder);
    close(fd);
  }
}

}  // namespace bench
