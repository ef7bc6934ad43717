// The folders the benchmark runs the golf log in: empty, with a few records under
// lower-case file names (as copied from a DOS disk), and crowded with other files.
#pragma once

#include <string>

#include "store/records.h"

namespace bench {

// A new empty folder under /tmp, removed with all it holds at the end of its scope.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The records the benchmark's files hold: course `n` by its name alone, and a played game
// on course `course` of the given holes and strokes.
store::CourseRecord BenchCourse(int n);
store::GameRecord BenchGame(int course, float holesPlayed, float strokes);

// course.dat with two courses, card_lan.dat with three 18-hole games, player.dat.
void WriteFewRecords(const std::string& folder);

// `count` empty files besides the data files.
void AddOtherFiles(const std::string& folder, int count);

}  // namespace bench
