#include "shell/dispatch.h"

#include "entry/add_course_record.h"
#include "entry/add_game_record.h"
#include "platform/colours.h"
#include "reports/game_summary.h"
#include "reports/handicap_index.h"
#include "reports/print_record.h"
#include "reports/reviews.h"
#include "reports/record_deletion.h"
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

std::optional<Refusal> GameRefusal(const store::ShellState& state) {
  if (state.GameCount >= store::kMaxGames) return GameFileFull(state);
  if (state.CourseCount < 1) return NoCourseForGame();
  return std::nullopt;
}

}  // namespace

std::optional<Refusal> RefusalFor(int choice, const store::ShellState& state) {
  const bool noGames = state.GameCount == 0;
  switch (choice) {
    case 1: return GameRefusal(state);
    case 2:
      if (state.CourseCount < store::kMaxCourses) return std::nullopt;
      return Refusal{
          13, 15, 16, 65, {{14, "You have created 90 Course Records"}, {15, "Cardlan v6.1 can't handle more than 90"}}};
    case 3:
      if (!noGames) return std::nullopt;
      return Refusal{11, 10, 14, 70, {{12, "You have not created any records to review"}, {13, kChooseToAdd}}};
    case 4:
      if (!noGames) return std::nullopt;
      return Refusal{12, 10, 15, 70, {{13, "You have not created any records to review"}, {14, kChooseToAdd}}};
    case 5:
      if (!noGames) return std::nullopt;
      return Refusal{13, 10, 16, 70, {{14, "You have not created any records to summarize"}, {15, kChooseToAdd}}};
    case 6:
      if (!noGames) return std::nullopt;
      return Refusal{
          11, 10, 14, 70, {{12, "You have not created any Game Records to delete"}, {13, kChooseToAddGames}}};
    case 7:
      if (state.CourseCount != 0) return std::nullopt;
      return Refusal{10,
                     10,
                     13,
                     70,
                     {{11, "You have not created any Course Records to delete"},
                      {12, "Choose Option [2] above to Add Course Records"}}};
    case 8:
      if (!noGames) return std::nullopt;
      return Refusal{13, 10, 16, 70, {{14, "You have not created any Game Records to print"}, {15, kChooseToAddGames}}};
    case 9:
      if (state.EighteenHoleCount >= kHandicapGames) return std::nullopt;
      return Refusal{13,
                     13,
                     17,
                     67,
                     {{14, "You must have at least 5 (18 hole) Game Records"},
                      {15, "before Cardlan can do the analysis and compute "},
                      {16, "an accurate Handicap Index for your game.      "}}};
    default: return std::nullopt;
  }
}

void ShowRefusal(platform::Console& con, const Refusal& refusal) {
  con.screen().setColor(colour::BrightWhite, colour::Red);
  toolkit::DrawShadowBox(con, refusal.top, refusal.left, refusal.bottom, refusal.right);
  for (const auto& line : refusal.lines) toolkit::CenterText(con, line.row, line.text);
  toolkit::WaitForKey(con);
}

void RunChosenScreen(platform::Console& con, store::ShellState& state, int choice) {
  con.stopTick();
  store::GameRecord game;  // the record a review, the summary or the printout reads into
  switch (choice) {
    case 1: entry::AddGameRecord(con, state, state.Player); break;
    case 2: entry::AddCourseRecord(con, state); break;
    case 3:
      reports::SortGamesByCourse(state.GameList);
      reports::ReviewByCourse(con, state, game, state.GameList);
      break;
    case 4:
      reports::SortGamesByScore(state.GameList);
      reports::ReviewByScore(con, state, game, state.GameList);
      break;
    case 5: reports::GameSummary(con, state, game, state.Player); break;
    case 6: reports::DeleteGameRecord(con, state); break;
    case 7: reports::DeleteCourseRecord(con, state); break;
    case 8: reports::PrintRecord(con, state, game, state.GameList); break;
    case 9: reports::HandicapIndex(con, state, state.Player); break;
    default: break;
  }
}

}  // namespace shell
