#include "shell/data_files.h"

#include <algorithm>
#include <vector>

#include "platform/run_refused.h"
#include "store/record_file.h"

namespace shell {

namespace {

// Records read at once: a few disk reads for a large file, little memory for any.
constexpr int kRecordsPerRead = 128;

// A file that has grown past what a record number can reach ends the run, as at start-up.
int CountWithin(store::RecordFile& file) {
  const int count = file.count();
  if (count > store::kMaxRecordsInFile) {
    throw platform::RunRefused(store::OversizeRefusal(file.path(), file.recordLength()).value_or(file.path().string()));
  }
  return count;
}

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
  state.GameCount = CountWithin(games);
  state.EighteenHoleCount = 0;
  state.GameList.clear();
  state.GameList.reserve(static_cast<std::size_t>(state.GameCount));
  std::vector<std::uint8_t> bytes;
  for (int first = 1; first <= state.GameCount; first += kRecordsPerRead) {
    const int records = std::min(kRecordsPerRead, state.GameCount - first + 1);
    bytes.resize(static_cast<std::size_t>(records) * store::GameRecord::kLength);
    games.readRecords(first, bytes);
    for (int i = 0; i < records; ++i) {
      const store::GameRecord game = store::GameRecord::Decode(std::span(bytes).subspan(
          static_cast<std::size_t>(i) * store::GameRecord::kLength, store::GameRecord::kLength));
      state.GameList.push_back(ListEntryOf(first + i, game));
      if (game.HolesPlayed == 18.0f) ++state.EighteenHoleCount;
    }
  }
  state.NextGameNumber = state.GameCount + 1;
}

}  // namespace

void RereadDataFiles(store::ShellState& state) {
  ReadGameFile(state);
  store::RecordFile courses(state.CourseFilePath(), store::CourseRecord::kLength);
  state.CourseCount = CountWithin(courses);
  // A player file shorter than one record holds no record: it reads as all zero bytes.
  store::RecordFile player(state.PlayerFilePath(), store::PlayerRecord::kLength);
  state.Player = player.count() >= 1
                     ? player.get<store::PlayerRecord>(1)
                     : store::PlayerRecord::Decode(std::vector<std::uint8_t>(store::PlayerRecord::kLength, 0));
}

}  // namespace shell
