// What one pass of the golf log's main loop costs: with a full game file (rereading 90
// games, 90 courses and the player record, then drawing the menu, and the summary over
// all 90 games); with a game file of 32767 records, the most a file may hold (start-up,
// the menu pass, each review and the summary, with the peak memory of each); and in a
// folder crowded with 10 000 other files while the data files have lower-case names (the
// start against the start in a folder holding only the data files, and the pass). Runs
// on the headless console, so it measures the program and not a terminal.
// Usage: cardlan_loop_bench
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data_folders.h"
#include "platform/files/data_path.h"
#include "platform/files/file_system.h"
#include "platform/headless_console.h"
#include "reports/game_summary.h"
#include "reports/reviews.h"
#include "shell/data_files.h"
#include "shell/main_menu.h"
#include "shell/shell.h"
#include "store/bytes.h"

namespace {

constexpr int kRuns = 300;
constexpr int kLargeRuns = 11;
constexpr int kLargeGames = 32767;
constexpr int kCrowd = 10000;

struct Figure {
  double median, worst;  // milliseconds
};

store::GameRecord Game(int n) {
  return bench::BenchGame(n % 7, n % 3 == 0 ? 9.0f : 18.0f, static_cast<float>(70 + n % 30));
}

void WriteBytes(const char* name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A game file of `games` records and a course file of 90, under the given names.
void WriteFiles(int games, const char* gameName = "CARD_LAN.DAT", const char* courseName = "COURSE.DAT") {
  std::vector<std::uint8_t> bytes;
  for (int n = 1; n <= games; ++n) {
    auto g = Game(n).Encode();
    bytes.insert(bytes.end(), g.begin(), g.end());
  }
  WriteBytes(gameName, bytes);
  bytes.clear();
  for (int n = 1; n <= store::kMaxCourses; ++n) {
    auto b = bench::BenchCourse(n).Encode();
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  WriteBytes(courseName, bytes);
}

Figure Time(int runs, const std::function<void()>& step) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    step();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

// The peak resident memory of one run of the step, in a child process of its own, MiB.
double PeakMiB(const std::function<void()>& step) {
  pid_t child = fork();
  if (child == 0) {
    step();
    std::ifstream status("/proc/self/status");
    std::string line;
    long kib = 0;
    while (std::getline(status, line))
      if (line.starts_with("VmHWM:")) kib = std::strtol(line.c_str() + 6, nullptr, 10);
    _exit(static_cast<int>(std::min(kib / 1024 + 1, 255L)));  // rounded up, in the exit status
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

store::ShellState BenchState() {
  store::ShellState state;
  state.GameFileName = "CARD_LAN.DAT";
  state.GameFilePath = "CARD_LAN.DAT";
  state.GolferName = "Bench Golfer";
  return state;
}

// The program from its start to the menu and the quit choice, knowing no folder yet.
void StartAndQuit() {
  platform::ForgetFolderListings();
  platform::HeadlessConsole con;
  con.keys({'q'});
  shell::RunCardlan(con, "");
}

void MenuPass(store::ShellState& state) {
  platform::HeadlessConsole con;
  con.keys({'q'});
  shell::RereadDataFiles(state);
  shell::MainMenu(con, state);
}

// A review: the list sorted and shown, the last game chosen, its record view and card.
void Review(store::ShellState& state, bool byScore) {
  platform::HeadlessConsole con;
  con.line(std::to_string(state.GameCount)).keys({' ', ' '});
  auto list = state.GameList;
  if (byScore) {
    reports::SortGamesByScore(list);
    reports::ReviewByScore(con, state, list);
  } else {
    reports::SortGamesByCourse(list);
    reports::ReviewByCourse(con, state, list);
  }
}

void Summary(store::ShellState& state) {
  platform::HeadlessConsole con;
  con.keys({' '});
  shell::RereadDataFiles(state);
  reports::GameSummary(con, state, state.Player);
}

void Print(const char* what, Figure f, const char* target = "") {
  std::printf("%-56s %9.3f ms %9.3f ms  %s\n", what, f.median, f.worst, target);
}

// A new folder in the current one, made the current directory.
std::filesystem::path MakeFolder(const char* name) {
  std::filesystem::path folder = std::filesystem::current_path() / name;
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  return folder;
}

void FullGameFile(const std::filesystem::path& root) {
  std::filesystem::current_path(root);
  MakeFolder("full");
  WriteFiles(store::kMaxGames);
  store::ShellState state = BenchState();
  Figure reread = Time(kRuns, [&] { shell::RereadDataFiles(state); });
  Figure pass = Time(kRuns, [&] { MenuPass(state); });
  Figure summary = Time(kRuns, [&] { Summary(state); });
  std::printf("90 games, 90 courses; median and worst of %d runs\n", kRuns);
  Print("reread the data files", reread);
  Print("main loop pass: reread and draw the menu", pass, "(target: under 1 ms)");
  Print("reread and draw the summary of all games", summary);
}

void LargestGameFile(const std::filesystem::path& root) {
  std::filesystem::current_path(root);
  MakeFolder("largest");
  WriteFiles(kLargeGames);
  store::ShellState state = BenchState();
  shell::RereadDataFiles(state);
  struct Case {
    const char* what;
    std::function<void()> step;
  } cases[] = {
      {"start-up to the menu and quit", StartAndQuit},
      {"main loop pass: reread and draw the menu", [&] { MenuPass(state); }},
      {"review by course: sort, list, the last game shown", [&] { Review(state, false); }},
      {"review by score: sort, list, the last game shown", [&] { Review(state, true); }},
      {"reread and draw the summary of all games", [&] { Summary(state); }},
  };
  std::printf("\n%d games, 90 courses; median and worst of %d runs, peak memory of one run\n", kLargeGames, kLargeRuns);
  for (const auto& c : cases) {
    Figure f = Time(kLargeRuns, c.step);
    // Each peak is measured from a fresh state, rebuilt in the child.
    double peak = PeakMiB([&] {
      state = BenchState();
      shell::RereadDataFiles(state);
      c.step();
    });
    char target[96];
    std::snprintf(target, sizeof target, "%5.0f MiB  (targets: 500 ms, 64 MiB)", peak);
    Print(c.what, f, target);
  }
}

void CrowdedFolder(const std::filesystem::path& root) {
  std::filesystem::current_path(root);
  std::filesystem::path alone = MakeFolder("alone");
  WriteFiles(store::kMaxGames, "card_lan.dat", "course.dat");
  std::ofstream("player.dat").put('\0');
  std::filesystem::current_path(root);
  std::filesystem::path crowded = MakeFolder("crowded");
  for (int i = 0; i < kCrowd; ++i) std::ofstream("photo" + std::to_string(i) + ".jpg");
  for (const char* name : {"card_lan.dat", "course.dat", "player.dat"})
    std::filesystem::copy_file(alone / name, crowded / name);
  // A folder changed within the clock tick of its reading is read again at the next look.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  std::filesystem::current_path(alone);
  Figure aloneStart = Time(kRuns, StartAndQuit);
  std::filesystem::current_path(crowded);
  Figure crowdedStart = Time(kRuns, StartAndQuit);
  store::ShellState state = BenchState();
  state.GameFilePath = "card_lan.dat";
  Figure pass = Time(kRuns, [&] { MenuPass(state); });
  Figure scan = Time(kRuns, [] { platform::PosixFileSystem().list("."); });
  // Names in neither upper nor lower case are found by reading the folder, once.
  for (const char* name : {"card_lan.dat", "course.dat", "player.dat"}) {
    std::string mixed = name;
    mixed[0] = static_cast<char>(mixed[0] - 'a' + 'A');
    std::filesystem::rename(crowded / name, crowded / mixed);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Figure mixedStart = Time(kRuns, StartAndQuit);
  std::printf("\n%d other files in the folder, data files in lower case; median and worst of %d runs\n", kCrowd, kRuns);
  Print("start-up to the menu and quit, only the data files", aloneStart);
  char target[96];
  std::snprintf(target, sizeof target, "%.2fx  (target: at most 1.5x)", crowdedStart.median / aloneStart.median);
  Print("start-up to the menu and quit, 10 000 files beside", crowdedStart, target);
  Print("main loop pass: reread and draw the menu", pass, "(target: under 2 ms)");
  Print("one reading of the crowded folder, for comparison", scan);
  Print("start-up, 10 000 files beside, data files in mixed case", mixedStart, "(the folder read once)");
}

}  // namespace

int main() {
  char pattern[] = "/tmp/cardlan-loop-bench-XXXXXX";
  std::filesystem::path root = mkdtemp(pattern);
  unsetenv("CARDLAN_GOLFER");
  FullGameFile(root);
  LargestGameFile(root);
  CrowdedFolder(root);
  std::filesystem::current_path("/");
  std::filesystem::remove_all(root);
  return 0;
}
