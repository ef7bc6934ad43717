// What the golf log costs on a real terminal: time from start to its first full menu
// frame, and the bytes sent for a highlight move and a clock tick beside the least they
// could be; beside it, dialog's ten-item menu in the same pseudo-terminal.
// Usage: cardlan_bench PATH-TO-CARDLAN
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "menu_changes.h"
#include "pty_session.h"

namespace bench {

namespace {

constexpr int kRows = 25;
constexpr int kCols = 80;
constexpr int kStarts = 7;
constexpr int kRounds = 3;
constexpr int kQuietMs = 40;
const std::string kDown = "\x1bOB";  // Down as a terminal in keypad mode sends it
const std::vector<std::string> kEnvironment = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                               "CARDLAN_GOLFER=Bench Golfer", "NO_COLOR="};

struct Measured {
  std::vector<double> firstFrameMs;
  std::vector<double> firstFrameBytes;
  std::vector<double> moveBytes;
  std::vector<double> tickBytes;
  long peakKiB = -1;
};

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string FreshFolder() {
  char pattern[] = "/tmp/cardlan-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

// One start of the golf log; the first also measures ticks and highlight moves.
void MeasureCardlanStart(const std::string& cardlan, bool withUpdates, Measured& m) {
  const std::string folder = FreshFolder();
  {
    PtySession session({cardlan}, kEnvironment, folder, kRows, kCols);
    Burst frame;
    if (!session.readUntilSettled("Quit Cardlan v6.1", kQuietMs, 5000, frame)) {
      throw std::runtime_error("cardlan did not show its menu");
    }
    m.firstFrameMs.push_back(Ms(frame.last - session.started()));
    m.firstFrameBytes.push_back(static_cast<double>(frame.bytes.size()));
    for (int round = 0; withUpdates && round < kRounds; ++round) {
      Burst tick, move;
      if (!session.nextBurst(kQuietMs, 1500, tick)) throw std::runtime_error("no clock tick came");
      m.tickBytes.push_back(static_cast<double>(tick.bytes.size()));
      session.send(kDown);  // right after a tick, so the next one is far off
      if (!session.nextBurst(kQuietMs, 500, move)) throw std::runtime_error("Down showed nothing");
      m.moveBytes.push_back(static_cast<double>(move.bytes.size()));
    }
    session.send("q");
    const long peak = session.waitForExit(3000);
    if (withUpdates) m.peakKiB = peak;
  }
  std::filesystem::remove_all(folder);
}

std::optional<Measured> MeasureDialog() {
  if (access("/usr/bin/dialog", X_OK) != 0) return std::nullopt;
  static const char* kNames[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  std::vector<std::string> argv = {"/usr/bin/dialog", "--menu", "Choose an item", "20", "50", "10"};
  for (int i = 0; i < 10; ++i) {
    argv.push_back(std::to_string(i + 1));
    argv.push_back(std::string("Item ") + kNames[i]);
  }
  const std::string folder = FreshFolder();
  Measured m;
  for (int start = 0; start < kStarts; ++start) {
    PtySession session(argv, kEnvironment, folder, kRows, kCols);
    Burst frame;
    if (!session.readUntilSettled("Item ten", kQuietMs, 5000, frame)) return std::nullopt;
    m.firstFrameMs.push_back(Ms(frame.last - session.started()));
    m.firstFrameBytes.push_back(static_cast<double>(frame.bytes.size()));
    for (int round = 0; start == 0 && round < kRounds; ++round) {
      Burst move;
      session.send(kDown);
      if (session.nextBurst(kQuietMs, 1000, move)) m.moveBytes.push_back(static_cast<double>(move.bytes.size()));
    }
    session.send("\x1b");
    const long peak = session.waitForExit(3000);
    if (start == 0) m.peakKiB = peak;
  }
  std::filesystem::remove_all(folder);
  return m;
}

void PrintRow(const char* what, double cardlan, double minimum, double peer, const char* unit) {
  std::printf("%-34s %10.1f %s", what, cardlan, unit);
  if (minimum > 0) {
    std::printf(" %8.0f %s  %5.2fx", minimum, unit, cardlan / minimum);
  } else {
    std::printf(" %19s", "");
  }
  if (peer > 0) {
    std::printf(" %9.1f %s  %5.2fx", peer, unit, cardlan / peer);
  }
  std::printf("\n");
}

int Run(const std::string& cardlan) {
  Measured m;
  for (int start = 0; start < kStarts; ++start) MeasureCardlanStart(cardlan, start == 0, m);
  const std::string folder = FreshFolder();
  const MenuChanges least = MeasureMenuChanges(folder);
  std::filesystem::remove_all(folder);
  const std::optional<Measured> dialog = MeasureDialog();

  std::printf("Terminal %dx%d, TERM=xterm-256color; medians of %d starts and %d updates.\n", kCols, kRows,
              kStarts, kRounds);
  std::printf("%-34s %13s %22s %22s\n", "", "cardlan", "minimum (ratio)", dialog ? "dialog --menu (ratio)" : "");
  PrintRow("start to first full menu frame", Median(m.firstFrameMs), 0,
           dialog ? Median(dialog->firstFrameMs) : 0, "ms");
  PrintRow("bytes for the first frame", Median(m.firstFrameBytes), least.firstFrame.utf8Bytes,
           dialog ? Median(dialog->firstFrameBytes) : 0, "B ");
  PrintRow("bytes for one highlight move (Down)", Median(m.moveBytes), least.highlightMove.utf8Bytes,
           dialog ? Median(dialog->moveBytes) : 0, "B ");
  PrintRow("bytes for one clock tick", Median(m.tickBytes), least.clockTick.utf8Bytes, 0, "B ");
  std::printf("%-34s %10ld KiB", "peak memory (resident)", m.peakKiB);
  if (dialog) std::printf(" %29s %ld KiB", "", dialog->peakKiB);
  std::printf("\n\nminimum: the UTF-8 bytes of the cells that changed (highlight: %d cells, tick: %d cell%s)\n",
              least.highlightMove.cells, least.clockTick.cells, least.clockTick.cells == 1 ? "" : "s");
  if (!dialog) std::printf("dialog is not installed: its column is left out\n");
  return 0;
}

}  // namespace

}  // namespace bench

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PATH-TO-CARDLAN\n", argv[0]);
    return 2;
  }
  try {
    return bench::Run(std::filesystem::absolute(argv[1]).string());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cardlan_bench: %s\n", e.what());
    return 1;
  }
}
