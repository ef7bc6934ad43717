#include "entry/add_course_record.h"

#include <array>
#include <string>

#include "platform/colours.h"
#include "platform/text/cp437.h"
#include "store/bytes.h"
#include "store/record_file.h"
#include "toolkit/back_out.h"
#include "toolkit/box_characters.h"
#include "toolkit/integer_answer.h"
#include "toolkit/number_format.h"
#include "toolkit/save_question.h"
#include "toolkit/toolkit.h"

namespace entry {

namespace colour = platform::colour;

namespace {

using platform::Console;
using store::CourseRecord;

constexpr float kDefaultSlope = 113.0f;
constexpr float kLowestRating = 65.5f;
constexpr float kDefaultRating = 70.5f;
constexpr int kLargestPar = 32767;

// Where an answer is asked: the prompt's row and column, and the last column its echo
// may use (the one before the next prompt on the row, or inside the frame).
struct Place {
  int row, col, last;
};

constexpr int kInsideFrame = 78;

// Where the par of a hole is asked: three holes a row, the back nine two rows lower.
Place HolePlace(int hole) {
  constexpr std::array<int, 4> kFrontColumns{5, 31, 56, kInsideFrame + 1};
  constexpr std::array<int, 4> kBackColumns{5, 30, 55, kInsideFrame + 1};
  int index = (hole - 1) % 9;
  auto column = static_cast<std::size_t>(index % 3);
  const auto& columns = hole <= 9 ? kFrontColumns : kBackColumns;
  return {(hole <= 9 ? 10 : 14) + index / 3, columns[column], columns[column + 1] - 1};
}

std::string WithoutLeadingBlanks(const std::string& text) {
  std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

// Shows the prompt at a place and reads a line of at most `width` characters, the width
// the answer is stored in.
std::string AskText(Console& con, Place at, std::string_view prompt, std::size_t width) {
  con.screen().locate(at.row, at.col);
  con.screen().print(prompt);
  return toolkit::ReadLine(con, static_cast<int>(width), at.last);
}

// A par typed at a place, asked again there while it is 0 (unless allowed), above
// `largest`, or too large for a 16-bit integer.
std::int16_t AskPar(Console& con, Place at, std::string_view prompt, bool zeroAllowed, int largest = kLargestPar) {
  con.screen().locate(at.row, at.col);
  return toolkit::InputInteger(
      con, prompt, [&](std::int16_t par) { return par <= largest && (par != 0 || zeroAllowed); }, at.last);
}

float AskFigure(Console& con, Place at, std::string_view prompt) {
  con.screen().locate(at.row, at.col);
  return toolkit::InputSingle(con, prompt, at.last);
}

void DrawForm(Console& con) {
  auto& s = con.screen();
  s.setColor(colour::Black, colour::Green);
  s.clear();
  toolkit::CenterText(con, 2, "Complete the following pressing <Enter> after each answer");
  s.setColor(colour::Cyan, colour::Black);
  toolkit::DrawBox(con, 4, 2, 24, 79);
}

// The name upper-cased without leading blanks; "Q" means quit.
std::string AskCourseName(Console& con) {
  auto& s = con.screen();
  s.showCursor(true);
  s.setCursorShape(3, 7);
  for (;;) {
    std::string name = WithoutLeadingBlanks(AskText(con, {5, 5, 40}, "Course Name: ", store::kCourseNameWidth));
    if (!name.empty()) return platform::Cp437Upper(name);
  }
}

bool IsOnFile(store::RecordFile& courses, int count, const std::string& name) {
  const std::string wanted = store::Padded(name, store::kCourseNameWidth);
  for (int n = 1; n <= count; ++n)
    if (courses.get<CourseRecord>(n).CourseName == wanted) return true;
  return false;
}

void ShowAlreadyOnFile(Console& con, const std::string& name) {
  con.screen().setColor(colour::BrightWhite, colour::Red);
  toolkit::DrawBox(con, 7, 15, 9, 65);
  toolkit::CenterText(con, 8, store::TrimRight(name) + " is already on file");
  toolkit::CenterText(con, 9, "[ Hit any Key ]");
  toolkit::WaitForKey(con);
}

void AskWhereabouts(Console& con, CourseRecord& course) {
  std::string city;
  while (city.empty()) city = store::Trim(AskText(con, {5, 41, 67}, "City: ", store::kCityWidth));
  course.City = store::Padded(toolkit::ProperCase(city), store::kCityWidth);
  std::string state =
      store::Trim(platform::Cp437Upper(AskText(con, {5, 68, kInsideFrame}, "State: ", store::kStateWidth)));
  course.State = store::Padded(state, store::kStateWidth);
}

void AskNinePars(Console& con, CourseRecord& course) {
  // The course par is their sum, which must fit a 16-bit integer too; a front par that
  // leaves no room for a back nine of at least 1 is asked again itself.
  course.FrontPar = AskPar(con, {6, 5, 34}, "Front 9 Par: ", false, kLargestPar - 1);
  course.BackPar = AskPar(con, {6, 35, 62}, "Back 9 Par: ", false, kLargestPar - course.FrontPar);
  course.CoursePar = static_cast<std::int16_t>(course.FrontPar + course.BackPar);
  con.screen().locate(6, 63);
  con.screen().print("Course Par:" + toolkit::NumberItem(course.CoursePar));
}

void AskHolePars(Console& con, CourseRecord& course) {
  toolkit::CenterText(con, 7, toolkit::DoubleRule(76));
  toolkit::CenterText(con, 8, " Enter Par for each hole on the course ");
  toolkit::CenterText(con, 9, toolkit::DoubleRule(76));
  for (int hole = 1; hole <= 18; ++hole) {
    std::string prompt = "Hole #" + std::to_string(hole) + " - Par: ";
    bool zeroAllowed = hole != 1 && hole != 10;  // each nine starts with a real hole
    course.HolePar[store::HoleIndex(hole)] = AskPar(con, HolePlace(hole), prompt, zeroAllowed);
  }
}

void AskSlopeAndRating(Console& con, CourseRecord& course) {
  auto& s = con.screen();
  toolkit::CenterText(con, 17, toolkit::DoubleRule(76));
  s.setColor(colour::Grey);
  toolkit::CenterText(con, 18, "*** Used to determine your Handicap Index ***");
  toolkit::CenterText(con, 19, "Default values are: 113 for Slope and 70.5 for Rating");
  // Each answer's room is that of its default text, which then covers any answer typed.
  course.Slope = AskFigure(con, {21, 16, 40}, "USGA Slope: ");
  if (course.Slope < kDefaultSlope) {
    course.Slope = kDefaultSlope;
    s.locate(21, 28);
    s.print("113 (Default)");
  }
  s.setCursorShape(7, 7);
  course.Rating = AskFigure(con, {21, 49, 75}, "USGA Rating: ");
  if (course.Rating < kLowestRating) {
    course.Rating = kDefaultRating;
    s.locate(21, 62);
    s.print("70.5 (Default)");
  }
}

int SumOfPars(const CourseRecord& course, int firstHole) {
  int sum = 0;
  for (int hole = firstHole; hole < firstHole + 9; ++hole) sum += course.HolePar[store::HoleIndex(hole)];
  return sum;
}

// Warns (saving stays possible) when the hole pars do not add up to a nine's par.
void ShowParCheck(Console& con, const CourseRecord& course) {
  con.screen().setColor(colour::BrightWhite, colour::Red);
  if (SumOfPars(course, 1) != course.FrontPar) {
    toolkit::CenterText(con, 22, " Total for holes on Front 9 and Front 9 Par figure don't match ");
  } else if (SumOfPars(course, 10) != course.BackPar) {
    toolkit::CenterText(con, 22, " Total for holes on Back 9 and Back 9 Par figure don't match ");
  }
}

void ShowSaveQuestion(Console& con) {
  con.screen().setColor(colour::BrightWhite, colour::Blue);
  toolkit::CenterText(con, 23, " Press <SpaceBar> to Save or <Esc> to Quit/NoSave ");
}

void EnterCourse(Console& con, const store::ShellState& state) {
  store::RecordFile courses(state.CourseFilePath(), CourseRecord::kLength);
  const int count = courses.count();
  std::string name;
  for (;;) {
    DrawForm(con);
    name = AskCourseName(con);
    if (name == "Q") {
      con.screen().locate(5, 18);
      con.screen().setCursorShape(7, 7);
      return;
    }
    if (!IsOnFile(courses, count, name)) break;
    ShowAlreadyOnFile(con, name);
  }
  CourseRecord course;
  AskWhereabouts(con, course);
  AskNinePars(con, course);
  AskHolePars(con, course);
  AskSlopeAndRating(con, course);
  ShowParCheck(con, course);
  ShowSaveQuestion(con);
  course.CourseName = store::Padded(name, store::kCourseNameWidth);
  course.WriterTag = store::Padded(store::kCourseWriterTag, store::kCourseWriterTagWidth);
  course.SavedFlag = 1;
  toolkit::AskToSave(
      con, [&] { courses.putDurably(count + 1, course); }, state.SaveRefusal());
}

}  // namespace

void AddCourseRecord(Console& con, const store::ShellState& state) {
  if (!toolkit::RunForm(con, [&] { EnterCourse(con, state); })) con.screen().setCursorShape(7, 7);
}

}  // namespace entry
