#include "shell/data_files.h"

#include <vector>

#include "store/record_file.h"

namespace shell {

namespace {

store::GameListEntry ListEntryOf(int number, const store::GameRecord& game) {
  store::GameListEntry entry;
  entry.Number = static_cast<std::int16_t>(number);
  entry.Date = game.GameDate;
  entry.CourseName = game.CourseName;
  entry.Score = game.TotalStrokes;
  return entry;
}

void ReadGameFile(store::ShellState& state) {
  store::RecordFile games(state.GameFilePath, store::GameRecord::kLength);
  state.GameCount = games.count();
  state.EighteenHoleCount = 0;
  state.GameList.clear();
  state.GameList.reserve(static_cast<std::size_t>(state.GameCount));
  state.GameBuffer = store::GameRecord{};
  for (int n = 1; n <= state.GameCount; ++n) {
    state.GameBuffer = games.get<store::GameRecord>(n);
    state.GameList.push_back(ListEntryOf(n, state.GameBuffer));
    if (state.GameBuffer.HolesPlayed == 18.0f) ++state.EighteenHoleCount;
  }
  state.NextGameNumber = state.GameCount + 1;
}

}  // namespace

void RereadDataFiles(store::ShellState& state) {
  ReadGameFile(state);
  state.CourseCount = store::RecordFile(state.CourseFilePath(), store::CourseRecord::kLength).count();
  // A player file shorter than one record holds no record: it reads as all zero bytes.
  store::RecordFile player(state.PlayerFilePath(), store::PlayerRecord::kLength);
  state.Player = player.count() >= 1 ? player.get<store::PlayerRecord>(1)
                                     : store::PlayerRecord::Decode(std::vector<std::uint8_t>(store::PlayerRecord::kLength, 0));
}

}  // namespace shell
