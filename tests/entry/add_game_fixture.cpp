/*
 * Sets up the course file and queues typed answers for tests of game entry. The queueing helpers
 * only add lines to the console, so they must be called in the order the prompts come, and before
 * runAddGame plays them. The shell state made in SetUp is shared by the helpers and the run.
 */
#include "add_game_fixture.h"

#include "entry/add_game_record.h"
#include "store/bytes.h"
#include "store/record_file.h"

namespace entry_testing {

store::CourseRecord TestCourse(int n) {
  store::CourseRecord c;
  c.CourseName = store::Padded("COURSE " + std::to_string(n), 18);
  c.City = store::Padded("Springfield", 18);
  c.State = "IL";
  c.FrontPar = 36;
  c.BackPar = 36;
  c.CoursePar = 72;
  c.Rating = 71.5f;
  c.Slope = 125;
  // Each nine adds up to 36, in agreement with the pars above.
  c.HolePar = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
  c.WriterTag = store::Padded(store::kCourseWriterTag, 38);
  c.SavedFlag = 1;
  return c;
}

void AddGameTest::SetUp() {
  DataFolderTest::SetUp();
  shell = state();
}

void AddGameTest::writeCourses(int count) {
  store::RecordFile courses("COURSE.DAT", store::CourseRecord::kLength);
  for (int n = 1; n <= count; ++n) courses.put(n, TestCourse(n));
  // The shell's count must match the records just written, which are numbered from 1.
  shell.CourseCount = count;
}

void AddGameTest::runAddGame() { entry::AddGameRecord(con, shell, player); }

void AddGameTest::header(const std::string& date, const std::string& partner, const std::string& holes) {
  con.line(date).line(partner).line("25").line("12.5").line(holes);
}

void AddGameTest::scores(std::initializer_list<int> strokes) {
  for (int s : strokes) con.line(std::to_string(s));
}

void AddGameTest::statistics(const std::string& greens, const std::string& putts, const std::string& fairways,
                             const std::string& sand) {
  con.line(greens).line(putts).line(fairways).line(sand);
}

}  // namespace entry_testing
