// What one pass of the golf log's main loop costs with a full game file: rereading 90
// games, 90 courses and the player record, then drawing the menu; and rereading with the
// summary drawn over all 90 games. Runs on the headless console, so it measures the
// program and not a terminal. Usage: cardlan_loop_bench
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/headless_console.h"
#include "reports/game_summary.h"
#include "shell/data_files.h"
#include "shell/main_menu.h"
#include "store/bytes.h"
#include "store/record_file.h"

namespace {

constexpr int kRuns = 300;

void WriteFullFiles() {
  store::RecordFile games("CARD_LAN.DAT", store::GameRecord::kLength);
  store::RecordFile courses("COURSE.DAT", store::CourseRecord::kLength);
  for (int n = 1; n <= store::kMaxGames; ++n) {
    store::GameRecord g;
    g.CourseName = store::Padded("COURSE " + std::to_string(n % 7), 18);
    g.GameDate = "06/05/95  ";
    g.HolesPlayed = n % 3 == 0 ? 9.0f : 18.0f;
    g.TotalStrokes = static_cast<float>(70 + n % 30);
    g.NetScore = g.TotalStrokes - 10;
    g.GreensInReg = 9;
    g.TotalPutts = 32;
    g.FairwayHoles = 14;
    g.FairwaysHit = 7;
    g.WriterTag = store::kGameWriterTag;
    g.SavedFlag = 1;
    games.put(n, g);
    store::CourseRecord c;
    c.CourseName = store::Padded("COURSE " + std::to_string(n), 18);
    c.SavedFlag = 1;
    courses.put(n, c);
  }
}

// Median and largest time of one call, in milliseconds.
std::pair<double, double> Time(const std::function<void()>& step) {
  std::vector<double> ms;
  for (int i = 0; i < kRuns; ++i) {
    auto start = std::chrono::steady_clock::now();
    step();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main() {
  char pattern[] = "/tmp/cardlan-loop-bench-XXXXXX";
  std::filesystem::path folder = mkdtemp(pattern);
  std::filesystem::current_path(folder);
  WriteFullFiles();

  store::ShellState state;
  state.GameFileName = "CARD_LAN.DAT";
  state.GameFilePath = "CARD_LAN.DAT";
  state.GolferName = "Bench Golfer";
  auto reread = Time([&] { shell::RereadDataFiles(state); });
  auto pass = Time([&] {
    platform::HeadlessConsole con;
    con.keys({'q'});
    shell::RereadDataFiles(state);
    shell::MainMenu(con, state);
  });
  auto summary = Time([&] {
    platform::HeadlessConsole con;
    con.keys({' '});
    shell::RereadDataFiles(state);
    reports::GameSummary(con, state, state.GameBuffer, state.Player);
  });

  std::printf("90 games, 90 courses; median and worst of %d runs\n", kRuns);
  std::printf("%-52s %8.3f ms %8.3f ms\n", "reread the data files", reread.first, reread.second);
  std::printf("%-52s %8.3f ms %8.3f ms\n", "main loop pass: reread and draw the menu", pass.first, pass.second);
  std::printf("%-52s %8.3f ms %8.3f ms\n", "reread and draw the summary of all games", summary.first, summary.second);
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  return 0;
}
