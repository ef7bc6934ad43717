/*
 * Lets the golfer pick a course for a game from a numbered list of the course file. List numbers
 * are the record numbers, counted from 1, so the answer is used directly to read the chosen
 * record.
 */
#include "entry/add_game_course_list.h"

#include <algorithm>

#include "platform/colours.h"
#include "store/record_file.h"
#include "toolkit/selection_list.h"

namespace entry {

namespace colour = platform::colour;

namespace {

// Reads each course record once for its name; the chosen one is read again in full afterwards.
toolkit::SelectionList CourseList(store::RecordFile& courses, int count) {
  toolkit::SelectionList list;
  list.foreground = colour::Cyan;
  list.background = colour::Black;
  list.numberForeground = colour::Green;
  for (int n = 1; n <= count; ++n) {
    auto course = courses.get<store::CourseRecord>(n);
    list.entries.push_back({n, "  " + course.CourseName});
  }
  list.prompt = {{"Select a Course Number [", colour::Grey},
                 {toolkit::RangeText(count), colour::Green},
                 {"] or <Q> then <Enter> to quit: ", colour::Grey}};
  return list;
}

}  // namespace

std::optional<store::CourseRecord> ChooseGameCourse(platform::Console& con, const store::ShellState& state) {
  store::RecordFile courses(state.CourseFilePath(), store::CourseRecord::kLength);
  // A course file from elsewhere may hold more than 90 courses: every one stays choosable.
  int count = std::min(courses.count(), 32767);
  int choice = toolkit::ShowSelectionList(con, CourseList(courses, count));
  // Any answer outside the list means no course; with an empty file count is 0, so no answer
  // passes.
  if (choice < 1 || choice > count) return std::nullopt;
  return courses.get<store::CourseRecord>(choice);
}

}  // namespace entry
