/*
 * Carries one GameRecord through the add-game steps in a fixed order, each step filling fields
 * that later ones read, and offers it for saving at the end.
 */
#include "entry/add_game_record.h"

#include "entry/add_game_completion.h"
#include "entry/add_game_course_list.h"
#include "entry/add_game_header.h"
#include "entry/add_game_scores.h"
#include "entry/add_game_statistics.h"
#include "entry/rate_course.h"
#include "toolkit/back_out.h"

namespace entry {

void AddGameRecord(platform::Console& con, const store::ShellState& state, const store::PlayerRecord& player) {
  auto course = ChooseGameCourse(con, state);
  if (!course) return;
  toolkit::RunForm(con, [&] {
    store::GameRecord game;
    auto nines = EnterGameHeader(con, *course, player, game);
    // Leaves the form before the save question, so the partly filled record is dropped.
    if (!nines) return;
    EnterScores(con, *course, *nines, game);
    EnterGameStatistics(con, game);
    bool rated = RateCourse(con, game);
    CompleteGameRecord(game, *course, *nines);
    OfferToSaveGame(con, game, rated ? 15 : 24, state);
  });
}

}  // namespace entry
