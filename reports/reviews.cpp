#include "reports/reviews.h"

#include <algorithm>
#include <utility>

#include "reports/game_choice.h"
#include "reports/game_view.h"
#include "store/record_file.h"
#include "toolkit/number_format.h"

namespace reports {

namespace {

using store::GameListEntry;

// Shell sort with halving gaps; each gap's passes repeat, up to the last exchange of the
// pass before, until a pass exchanges nothing.
template <class MustFollow>
void ShellSort(std::vector<GameListEntry>& list, MustFollow mustFollow) {
  std::size_t count = list.size();
  for (std::size_t gap = count / 2; gap > 0; gap /= 2) {
    std::size_t limit = count - gap;
    std::size_t last = 0;
    do {
      last = 0;
      for (std::size_t row = 1; row <= limit; ++row) {
        if (mustFollow(list[row - 1], list[row - 1 + gap])) {
          std::swap(list[row - 1], list[row - 1 + gap]);
          last = row;
        }
      }
      limit = last;
    } while (last > 0);
  }
}

// The stored, blank-padded names compared byte by byte as unsigned codes, so a blank
// sorts below every letter and digit ("OAK" before "OAK HILL").
bool CourseNameAfter(const std::string& a, const std::string& b) {
  auto byte = [](char c) { return static_cast<unsigned char>(c); };
  return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                      [&](char x, char y) { return byte(x) < byte(y); });
}

bool FollowsByCourse(const GameListEntry& a, const GameListEntry& b) {
  if (a.CourseName != b.CourseName) return CourseNameAfter(a.CourseName, b.CourseName);
  return a.Number > b.Number;
}

bool FollowsByScore(const GameListEntry& a, const GameListEntry& b) {
  if (a.Score != b.Score) return a.Score > b.Score;
  return a.Number > b.Number;
}

// Two-digit scores get one blank more, so the scores end in one column.
std::string ScoreEntryText(const GameListEntry& e) {
  return (e.Score > 99 ? " " : "  ") + toolkit::NumberItem(e.Score) + "  @  " + e.CourseName;
}

void Review(platform::Console& con, const store::ShellState& state, const std::vector<GameListEntry>& list,
            std::string (*entryText)(const GameListEntry&), ReviewHighlight highlight) {
  int chosen = ChooseGame(con, list, entryText);
  if (chosen == 0) return;
  store::RecordFile games(state.GameFilePath, store::GameRecord::kLength);
  const store::GameRecord game = games.get<store::GameRecord>(chosen);
  ShowGameRecord(con, game, chosen, highlight, state.GolferName);
  ShowScoreCard(con, game, chosen, state.GolferName);
}

}  // namespace

void SortGamesByCourse(std::vector<GameListEntry>& list) { ShellSort(list, FollowsByCourse); }

void SortGamesByScore(std::vector<GameListEntry>& list) { ShellSort(list, FollowsByScore); }

void ReviewByCourse(platform::Console& con, const store::ShellState& state, const std::vector<GameListEntry>& list) {
  Review(con, state, list, CourseAndDateText, ReviewHighlight::Course);
}

void ReviewByScore(platform::Console& con, const store::ShellState& state, const std::vector<GameListEntry>& list) {
  Review(con, state, list, ScoreEntryText, ReviewHighlight::Score);
}

}  // namespace reports
