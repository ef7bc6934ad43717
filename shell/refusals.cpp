#include "shell/refusals.h"

#include "platform/colours.h"
#include "toolkit/toolkit.h"

namespace shell {

namespace colour = platform::colour;

namespace {

constexpr int kHandicapGames = 5;  // 18-hole games needed for a handicap index

const char* const kChooseToAdd = "Choose Options [1] and [2] above to Add Records";
const char* const kChooseToAddGames = "Choose Option [1] above to Add Game Records";

Refusal GameFileFull(const store::ShellState& state) {
  return {9,
          15,
          18,
          65,
          {{10, state.GameFileName},
           {12, "The current datafile now contains 90 records."},
           {14, "You must have Cardlan create a new datafile  "},
           {15, "before you can add additional records. Please"},
           {16, "refer to the instructions  for the details on"},
           {17, "how to create an additional datafile.        "}}};
}

Refusal NoCourseForGame() {
  return {9,
          15,
          14,
          65,
          {{10, "You must create at least one (1) Course Record"},
           {11, "before you can add any Game  Records.   Choose"},
           {12, "2nd Option at the Menu to add a Course Record."},
           {14, "[ Hit any Key to return to Menu ]"}}};
}

std::optional<Refusal> WhenNoGames(const store::ShellState& state, Refusal refusal) {
  if (state.GameCount != 0) return std::nullopt;
  return refusal;
}

}  // namespace

std::optional<Refusal> GameRefusal(const store::ShellState& state) {
  if (state.GameCount >= store::kMaxGames) return GameFileFull(state);
  if (state.CourseCount < 1) return NoCourseForGame();
  return std::nullopt;
}

std::optional<Refusal> CoursesFull(const store::ShellState& state) {
  if (state.CourseCount < store::kMaxCourses) return std::nullopt;
  return Refusal{
      13, 15, 16, 65, {{14, "You have created 90 Course Records"}, {15, "Cardlan v6.1 can't handle more than 90"}}};
}

std::optional<Refusal> NothingToReviewByCourse(const store::ShellState& state) {
  return WhenNoGames(state, {11, 10, 14, 70, {{12, "You have not created any records to review"}, {13, kChooseToAdd}}});
}

std::optional<Refusal> NothingToReviewByScore(const store::ShellState& state) {
  return WhenNoGames(state, {12, 10, 15, 70, {{13, "You have not created any records to review"}, {14, kChooseToAdd}}});
}

std::optional<Refusal> NothingToSummarize(const store::ShellState& state) {
  return WhenNoGames(state,
                     {13, 10, 16, 70, {{14, "You have not created any records to summarize"}, {15, kChooseToAdd}}});
}

std::optional<Refusal> NoGameToDelete(const store::ShellState& state) {
  return WhenNoGames(
      state, {11, 10, 14, 70, {{12, "You have not created any Game Records to delete"}, {13, kChooseToAddGames}}});
}

std::optional<Refusal> NoCourseToDelete(const store::ShellState& state) {
  if (state.CourseCount != 0) return std::nullopt;
  return Refusal{10,
                 10,
                 13,
                 70,
                 {{11, "You have not created any Course Records to delete"},
                  {12, "Choose Option [2] above to Add Course Records"}}};
}

std::optional<Refusal> NoGameToPrint(const store::ShellState& state) {
  return WhenNoGames(
      state, {13, 10, 16, 70, {{14, "You have not created any Game Records to print"}, {15, kChooseToAddGames}}});
}

std::optional<Refusal> TooFewForHandicap(const store::ShellState& state) {
  if (state.EighteenHoleCount >= kHandicapGames) return std::nullopt;
  return Refusal{13,
                 13,
                 17,
                 67,
                 {{14, "You must have at least 5 (18 hole) Game Records"},
                  {15, "before Cardlan can do the analysis and compute "},
                  {16, "an accurate Handicap Index for your game.      "}}};
}

std::optional<Refusal> ReadOnlyData(const store::ShellState& state) {
  if (!state.DataReadOnly) return std::nullopt;
  return Refusal{11, 12, 15, 68, {{12, store::kReadOnlyRefusal}, {14, "[ Hit any Key to return to Menu ]"}}};
}

void ShowRefusal(platform::Console& con, const Refusal& refusal) {
  con.screen().setColor(colour::BrightWhite, colour::Red);
  toolkit::DrawShadowBox(con, refusal.top, refusal.left, refusal.bottom, refusal.right);
  for (const auto& line : refusal.lines) toolkit::CenterText(con, line.row, line.text);
  toolkit::WaitForKey(con);
}

}  // namespace shell
