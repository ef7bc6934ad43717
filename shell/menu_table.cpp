#include "shell/menu_table.h"

#include "entry/add_course_record.h"
#include "entry/add_game_record.h"
#include "reports/game_summary.h"
#include "reports/handicap_index.h"
#include "reports/print_record.h"
#include "reports/record_deletion.h"
#include "reports/reviews.h"

namespace shell {

namespace {

void AddGameScreen(platform::Console& con, const store::ShellState& state) {
  entry::AddGameRecord(con, state, state.Player);
}

void ReviewByCourseScreen(platform::Console& con, const store::ShellState& state) {
  auto list = state.GameList;
  reports::SortGamesByCourse(list);
  reports::ReviewByCourse(con, state, list);
}

void ReviewByScoreScreen(platform::Console& con, const store::ShellState& state) {
  auto list = state.GameList;
  reports::SortGamesByScore(list);
  reports::ReviewByScore(con, state, list);
}

void SummaryScreen(platform::Console& con, const store::ShellState& state) {
  reports::GameSummary(con, state, state.Player);
}

void PrintScreen(platform::Console& con, const store::ShellState& state) {
  reports::PrintRecord(con, state, state.GameList);
}

void HandicapScreen(platform::Console& con, const store::ShellState& state) {
  reports::HandicapIndex(con, state, state.Player);
}

using enum MenuChoice;

constexpr auto kMenu = std::to_array<MenuEntry>({
    {AddGame, '1', " [1] Add Game Record      ", {ReadOnlyData, GameRefusal}, AddGameScreen},
    {AddCourse, '2', " [2] Add Course Record    ", {ReadOnlyData, CoursesFull}, entry::AddCourseRecord},
    {ReviewByCourse, '3', " [3] Review by Course     ", {NothingToReviewByCourse}, ReviewByCourseScreen},
    {ReviewByScore, '4', " [4] Review by Score      ", {NothingToReviewByScore}, ReviewByScoreScreen},
    {Summary, '5', " [5] Summary of All Games ", {NothingToSummarize}, SummaryScreen},
    {DeleteGame, '6', " [6] Delete Game Record   ", {ReadOnlyData, NoGameToDelete}, reports::DeleteGameRecord},
    {DeleteCourse, '7', " [7] Delete Course Record ", {ReadOnlyData, NoCourseToDelete}, reports::DeleteCourseRecord},
    {Print, 'P', " [P] Print a Record       ", {NoGameToPrint}, PrintScreen},
    {Handicap, 'H', " [H] Handicap Index       ", {TooFewForHandicap}, HandicapScreen},
    {Quit, 'Q', " [Q] Quit Cardlan v6.1    ", {}, nullptr},
});

constexpr bool InChoiceOrder() {
  for (std::size_t i = 0; i < kMenu.size(); ++i)
    if (static_cast<std::size_t>(kMenu[i].choice) != i) return false;
  return true;
}
static_assert(InChoiceOrder(), "the rows stand in the order of MenuChoice");
static_assert(kMenu.size() == static_cast<std::size_t>(Quit) + 1, "every MenuChoice has its row; Quit is the last");

const MenuEntry& EntryOf(MenuChoice choice) { return kMenu[static_cast<std::size_t>(choice)]; }

}  // namespace

std::span<const MenuEntry> MenuEntries() { return kMenu; }

std::optional<Refusal> RefusalFor(MenuChoice choice, const store::ShellState& state) {
  for (RefusalCheck check : EntryOf(choice).refusals)
    if (check)
      if (auto refusal = check(state)) return refusal;
  return std::nullopt;
}

void RunChosenScreen(platform::Console& con, const store::ShellState& state, MenuChoice choice) {
  con.stopTick();
  if (Screen screen = EntryOf(choice).screen) screen(con, state);
}

}  // namespace shell
