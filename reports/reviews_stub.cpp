// Placeholder until the reviews are built.
#include "reports/game_summary.h"
#include "reports/handicap_index.h"
#include "reports/reviews.h"
#include "toolkit/toolkit.h"

namespace reports {
// Does nothing, so the list keeps the order it came in. reports/reviews.cpp defines both sorts
// with the same signatures, so a program can link one of the two files, not both.
void SortGamesByCourse(std::vector<store::GameListEntry>&) {}
void SortGamesByScore(std::vector<store::GameListEntry>&) {}
// The unnamed parameters can't be used: the notice is shown and the list and records stay
// unchanged.
void ReviewByCourse(platform::Console& con, store::ShellState&, store::GameRecord&, std::vector<store::GameListEntry>&) {
  toolkit::NotAvailableYet(con);
}
void ReviewByScore(platform::Console& con, store::ShellState&, store::GameRecord&, std::vector<store::GameListEntry>&) {
  toolkit::NotAvailableYet(con);
}
void GameSummary(platform::Console& con, store::ShellState&, store::GameRecord&, store::PlayerRecord&) {
  toolkit::NotAvailableYet(con);
}
void HandicapIndex(platform::Console& con, store::ShellState&, store::PlayerRecord&) { toolkit::NotAvailableYet(con); }
}  // namespace reports
