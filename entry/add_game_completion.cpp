/*
 * Finishes a new game in two steps. CompleteGameRecord derives totals and net score from the
 * scores, handicap and course; OfferToSaveGame then asks, and on a save fills the last fields and
 * writes the record. The order matters because the net score per hole is worked out from the
 * NetScore set in the first step.
 */
#include "entry/add_game_completion.h"

#include "platform/colours.h"
#include "store/bytes.h"
#include "store/record_file.h"
#include "toolkit/save_question.h"
#include "toolkit/toolkit.h"

namespace entry {

namespace colour = platform::colour;

namespace {

// The last fields, set only when the golfer saves.
void MarkSaved(store::GameRecord& game) {
  // With 18 holes played and 4 par 3 holes this gives 14.
  game.FairwayHoles = static_cast<std::int16_t>(static_cast<int>(game.HolesPlayed) - game.Par3Holes);
  game.NetPerHole = game.NetScore / game.HolesPlayed;
  game.WriterTag = store::Padded(store::kGameWriterTag, store::kGameWriterTagWidth);
  game.SavedFlag = 1;
}

void WriteGame(const store::GameRecord& game, const store::ShellState& state) {
  store::RecordFile games(state.GameFilePath, store::GameRecord::kLength);
  games.putDurably(state.NextGameNumber, game);
}

}  // namespace

void CompleteGameRecord(store::GameRecord& game, const store::CourseRecord& course, NinesAnswer nines) {
  game.FrontPar = course.FrontPar;
  game.BackPar = course.BackPar;
  // Both nines are added whichever was played. The total comes before the lines below that use it,
  // and HolesPlayed must already be set and not zero.
  game.TotalStrokes = static_cast<float>(game.FrontStrokes + game.BackStrokes);
  game.StrokesPerHole = game.TotalStrokes / game.HolesPlayed;
  game.State = course.State;
  switch (nines) {
    case NinesAnswer::Front:
      game.ParPlayed = game.FrontPar;
      // Integer division: a handicap of 15 takes off 7, so 45 strokes give 38.
      game.NetScore = game.TotalStrokes - static_cast<float>(game.CourseHandicap / 2);
      break;
    case NinesAnswer::Back:
      game.ParPlayed = game.BackPar;
      game.NetScore = game.TotalStrokes - static_cast<float>(game.CourseHandicap / 2);
      break;
    case NinesAnswer::Eighteen:
      game.ParPlayed = static_cast<std::int16_t>(game.FrontPar + game.BackPar);
      game.NetScore = game.TotalStrokes - static_cast<float>(game.CourseHandicap);
      break;
  }
}

bool OfferToSaveGame(platform::Console& con, store::GameRecord& game, int row, const store::ShellState& state) {
  con.screen().setColor(colour::BrightWhite, colour::Red);
  toolkit::CenterText(con, row, " Press <SpaceBar> to Save or <Esc> to Quit/NoSave ");
  return toolkit::AskToSave(
      con,
      [&] {
        // Marked before writing, so the stored record carries the tag and flag.
        MarkSaved(game);
        WriteGame(game, state);
      },
      state.SaveRefusal());
}

}  // namespace entry
