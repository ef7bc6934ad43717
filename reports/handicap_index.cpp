/*
 * Works out a handicap index from five typed scores and a stored course, and saves it if the
 * golfer agrees. EnterScoresAndCourse leads through the steps: the scores are read and confirmed,
 * the course is looked up by name, the index is computed from the lowest score with that course's
 * rating and slope, and the result is shown with the question whether to save. Each step can end
 * the dialog early, and the player file is written only in the last one. HandicapIndex runs the
 * whole within a form that handles Esc.
 */
#include "reports/handicap_index.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/colours.h"
#include "platform/text/cp437.h"
#include "rules/handicap_formula.h"
#include "store/bytes.h"
#include "store/player_file.h"
#include "store/record_file.h"
#include "toolkit/back_out.h"
#include "toolkit/box_characters.h"
#include "toolkit/number_format.h"
#include "toolkit/save_question.h"
#include "toolkit/toolkit.h"

namespace reports {

namespace colour = platform::colour;

namespace {

// Both bounds are also written out in the text of DrawScoreScreen, so a change here needs the same
// change there.
constexpr float kMinScore = 54.0f;
constexpr float kMaxScore = 137.0f;
}  // namespace

namespace {

// The two figures of a course record that the index needs; FindCourse fills them and the rest of
// the record is dropped.
struct Course {
  float rating = 0;
  float slope = 0;
};

// Clears and redraws the whole screen, so that the scores of a rejected round are gone before the
// next begins. It leaves black as the colour for the questions that follow.
void DrawScoreScreen(platform::Console& con) {
  auto& s = con.screen();
  s.setColor(colour::Black, colour::Green);
  s.clear();
  s.setColor(colour::Black, colour::Grey);
  toolkit::DrawBox(con, 2, 2, 24, 79);
  toolkit::CenterText(con, 3, "Enter score from each of your last five (18 hole) games");
  toolkit::CenterText(con, 4, "Press <Enter> after each score");
  s.setColor(colour::Blue);
  toolkit::CenterText(con, 5, " Type 0 for 1st Score to Quit .... Min Score = 54 .... Max Score = 137 ");
  s.setColor(colour::Black);
}

// The typed score as a single-precision value; absurdly large entries are simply above
// the maximum. A score of the left column ends before the right one at column 40, one of
// the right column inside the frame.
float ReadScore(platform::Console& con, int row, int col, const char* prompt) {
  con.screen().locate(row, col);
  return toolkit::InputSingle(con, prompt, col < 40 ? 39 : 78);
}

// The five scores, below and above the bounds replaced silently; nullopt when the first
// is below the minimum (the golfer's way out).
std::optional<float> ReadLowScore(platform::Console& con) {
  struct Entry {
    int row, col;
    const char* prompt;
  };
  static constexpr Entry kEntries[] = {{6, 5, "1st Score: "},
                                       {6, 40, "2nd Score: "},
                                       {7, 5, "3rd Score: "},
                                       {7, 40, "4th Score: "},
                                       {8, 5, "5th Score: "}};
  // Starting from the maximum is correct because no score counts for more than that. The scores
  // 92, 50, 140, 88 and 95 count as 92, 54, 137, 88 and 95, which gives a low of 54.
  float low = kMaxScore;
  bool first = true;
  for (const auto& e : kEntries) {
    float score = ReadScore(con, e.row, e.col, e.prompt);
    if (score < kMinScore) {
      // Only the first score can end the dialog. A 0 typed as the third, say, counts as 54 and
      // becomes the lowest score.
      if (first) return std::nullopt;
      score = kMinScore;
    }
    score = std::min(score, kMaxScore);
    low = std::min(low, score);
    first = false;
  }
  return low;
}

enum class Answer { Yes, No, Quit };

// Asks in the free half of row 8, to the right of the fifth score. A key that is none of the three
// answers goes to EscapeAtQuestion, and if that returns the question is put again.
Answer Confirm(platform::Console& con) {
  auto& s = con.screen();
  for (;;) {
    s.locate(8, 40);
    s.print("Are these correct  [Y/N/Quit] ");
    s.endRow();
    int k = toolkit::ReadUpperKey(con);
    if (k == 'Y') return Answer::Yes;
    if (k == 'N') return Answer::No;
    if (k == 'Q') return Answer::Quit;
    toolkit::EscapeAtQuestion(con, k);
  }
}

std::string AskCourseName(platform::Console& con) {
  toolkit::CenterText(con, 9, toolkit::DoubleRule(76));
  toolkit::CenterText(con, 10, "Course name must be EXACTLY as you entered it using Add Course");
  toolkit::CenterText(con, 11, "This should be your `home` course or the one most often played");
  auto& s = con.screen();
  s.locate(13, 5);
  s.print("Name of Course to be used: ");
  // FindCourse compares exactly, so the typed name is trimmed and put in capitals here; a name
  // stored in small letters would not be found.
  return platform::Cp437Upper(store::Trim(toolkit::ReadLine(con, static_cast<int>(store::kCourseNameWidth), 78)));
}

// The first course of COURSE.DAT whose name, without its trailing blanks, is `name`.
std::optional<Course> FindCourse(const store::ShellState& state, const std::string& name) {
  store::RecordFile courses(state.CourseFilePath(), store::CourseRecord::kLength);
  int count = courses.count();
  for (int n = 1; n <= count; ++n) {
    auto course = courses.get<store::CourseRecord>(n);
    if (store::TrimRight(course.CourseName) == name) return Course{course.Rating, course.Slope};
  }
  return std::nullopt;
}

// The caller ends the dialog after this message, so another try starts with the five scores again.
void ShowNoMatch(platform::Console& con) {
  con.screen().setColor(colour::Black, colour::Green);
  toolkit::DrawShadowBox(con, 15, 20, 18, 61);
  toolkit::CenterText(con, 16, "No matching Course Name found");
  toolkit::CenterText(con, 17, "Check your spelling");
  toolkit::WaitForKey(con);
}

void ShowResult(platform::Console& con, const Course& course, float index) {
  auto& s = con.screen();
  s.locate(15, 5);
  s.print("USGA Course Rating:" + toolkit::NumberItem(course.rating));
  s.endRow();
  s.locate(15, 40);
  // The rating is shown as stored, but the slope first goes through rules::SlopeUsed.
  s.print("USGA Course Slope:" + toolkit::NumberItem(rules::SlopeUsed(course.slope)));
  s.endRow();
  s.setColor(colour::Blue);
  s.locate(17, 5);
  s.print(toolkit::Picture("Your Handicap Index is: ##.#", index));
  s.setColor(colour::Black);
  s.locate(17, 37);
  s.print("<== This is your new Handicap Index");
  toolkit::CenterText(con, 18, toolkit::DoubleRule(76));
  // These lines only explain the conversion, and no course handicap is computed here. By their
  // rule an index of 12.4 on a slope of 120 gives 12.4 x 120 / 113 = 13.17, so 13.
  toolkit::CenterText(con, 19, "  A player does not play off his or her Index.  It's converted to a Course ");
  toolkit::CenterText(con, 20, "  Handicap by multiplying your  Index  by the  Slope Rating  of the Course ");
  toolkit::CenterText(con, 21, "  being played and dividing that figure by 113 and rounding off the result ");
  toolkit::CenterText(con, 22, "  to a whole number (.5 is rounded upward).                                ");
  s.setColor(colour::BrightWhite, colour::Red);
  toolkit::CenterText(con, 23, " Press <SpaceBar> to save or <Esc> to Quit/NoSave ");
}

// Space writes the player record with the new index as record 1 of PLAYER.DAT; Esc
// leaves the file as it was.
void AskSave(platform::Console& con, const store::ShellState& state, store::PlayerRecord player, float index) {
  toolkit::AskToSave(
      con,
      [&] {
        // player is this function's own copy, so the caller's record keeps the old index even
        // after a save. The golfer's name is padded to the fixed width of its field in the record.
        player.Index = index;
        player.IndexSaved = 1;
        player.PlayerName = store::Padded(state.GolferName, store::kPlayerNameWidth);
        store::SavePlayerRecord(state, player);
      },
      state.SaveRefusal());
}

void EnterScoresAndCourse(platform::Console& con, const store::ShellState& state, const store::PlayerRecord& player) {
  std::optional<float> low;
  for (;;) {
    DrawScoreScreen(con);
    low = ReadLowScore(con);
    if (!low) return;
    Answer answer = Confirm(con);
    if (answer == Answer::Quit) return;
    // The loop is left by this break only with a score in low, which is why *low can be read below
    // without another test. N falls through and starts again with an empty screen.
    if (answer == Answer::Yes) break;
  }
  auto course = FindCourse(state, AskCourseName(con));
  if (!course) {
    ShowNoMatch(con);
    return;
  }
  float index = rules::ComputeHandicapIndex(*low, course->rating, course->slope);
  ShowResult(con, *course, index);
  AskSave(con, state, player, index);
}

}  // namespace

// Esc before a score is typed leaves as a first score of 0 does.
void HandicapIndex(platform::Console& con, const store::ShellState& state, const store::PlayerRecord& player) {
  toolkit::RunForm(con, [&] { EnterScoresAndCourse(con, state, player); });
}

}  // namespace reports
