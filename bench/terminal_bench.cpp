// What the golf log costs on a real terminal, beside dialog's ten-item menu and beside the
// floor (a program that only writes the same first frame): the time to the first full
// menu frame, the bytes of a highlight move, memory, wake-ups while idle, and the start and
// the main-loop pass in a folder of 10 000 files. Every figure is printed with its target.
// Usage: cardlan_bench PATH-TO-CARDLAN PATH-TO-FRAME-FLOOR
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_folders.h"
#include "figure_table.h"
#include "menu_changes.h"
#include "proc_status.h"
#include "program_starts.h"
#include "session_figures.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr int kStartRounds = 21;
constexpr int kLoopPasses = 15;
constexpr int kMoves = 3;
constexpr int kOtherFiles = 10000;
constexpr double kIdleSeconds = 3.0;
constexpr long kPrintLimitKiB = 8 * 1024;
const char* const kDialog = "/usr/bin/dialog";
const std::string kQueue = "cardlan-bench-queue";

const std::vector<std::string> kEnvironment = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                               "CARDLAN_GOLFER=Bench Golfer", "NO_COLOR="};

std::vector<std::string> With(std::vector<std::string> environment, const std::vector<std::string>& more) {
  environment.insert(environment.end(), more.begin(), more.end());
  return environment;
}

StartSpec CardlanSpec(const std::string& cardlan, const std::vector<std::string>& environment) {
  // The time of day at row 8, column 60 changes from start to start.
  return {{cardlan}, environment, U"Quit Cardlan v6.1", {{8, 60, kCols}}, "q"};
}

StartSpec DialogSpec() {
  static const char* kNames[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  std::vector<std::string> argv = {kDialog, "--menu", "Choose an item", "20", "50", "10"};
  for (int i = 0; i < 10; ++i) {
    argv.push_back(std::to_string(i + 1));
    argv.push_back(std::string("Item ") + kNames[i]);
  }
  return {argv, kEnvironment, U"Item ten", {}, ""};
}

struct Folders {
  std::string scratch = FreshFolder();   // dialog's, the floor's and the captured frame
  std::string records = FreshFolder();   // a few records under lower-case names
  std::string crowded = FreshFolder();   // the same records and 10 000 other files
  Folders() {
    WriteFewRecords(records);
    WriteFewRecords(crowded);
    AddOtherFiles(crowded, kOtherFiles);
  }
  ~Folders() {
    for (const std::string& f : {scratch, records, crowded}) fs::remove_all(f);
  }
};

double TimeInFreshFolder(const StartSpec& spec, const VtScreen& expected) {
  const std::string folder = FreshFolder();
  const double ms = TimeToFrame(spec, folder, expected);
  fs::remove_all(folder);
  return ms;
}

struct StartTimes {
  std::vector<double> cardlan, dialog, floor, crowded;
};

// The four kinds of start take turns, each round in another order, so that whatever the
// machine does meanwhile falls on all of them alike.
StartTimes TimeStarts(const StartSpec& cardlan, const StartSpec& dialog, const StartSpec& floor,
                      const CapturedFrame& empty, const CapturedFrame& records, const CapturedFrame& dialogFrame,
                      const Folders& folders) {
  StartTimes t;
  const std::vector<std::function<void()>> kinds = {
      [&] { t.cardlan.push_back(TimeInFreshFolder(cardlan, empty.screen)); },
      [&] { t.dialog.push_back(TimeToFrame(dialog, folders.scratch, dialogFrame.screen)); },
      [&] { t.floor.push_back(TimeToFrame(floor, folders.scratch, empty.screen)); },
      [&] { t.crowded.push_back(TimeToFrame(cardlan, folders.crowded, records.screen)); },
  };
  for (int round = 0; round < kStartRounds; ++round) {
    for (std::size_t k = 0; k < kinds.size(); ++k) kinds[(k + static_cast<std::size_t>(round)) % kinds.size()]();
  }
  return t;
}

void WaitForMenu(PtySession& session, const CapturedFrame& menu, const StartSpec& spec, const char* after) {
  Burst burst;
  if (!session.readUntil([&](const VtScreen& s) { return s.sameAs(menu.screen, spec.masks); }, 5000, burst)) {
    throw std::runtime_error(std::string("the menu did not come back after ") + after + "; the terminal shows:\n" +
                             session.screen().text());
  }
  session.settle(20, burst);
}

void WaitUntilGone(PtySession& session, std::u32string_view text, const char* what) {
  Burst burst;
  if (!session.readUntil([&](const VtScreen& s) { return !s.contains(text); }, 3000, burst)) {
    throw std::runtime_error(std::string("the terminal kept showing ") + what + ":\n" + session.screen().text());
  }
}

// Prints the first game on printer port `port` (1 or 2) and comes back to the menu; a port
// whose printer is not ready is answered with a key and the port question with 0.
void PrintFirstGame(PtySession& session, char port, bool ready) {
  session.send("p");
  WaitForText(session, U"Select a Game Number", "the game list of the printout");
  session.send("1\r");
  WaitForText(session, U"Using Printer Port", "the printer port question");
  session.send(std::string(1, port) + "\r");
  WaitForText(session, U"[P] to Print", "the print confirmation");
  session.send("p");
  if (ready) return;
  WaitForText(session, U"PRINTER NOT RESPONDING", "the printer-not-ready box");
  session.send(" ");
  WaitUntilGone(session, U"PRINTER NOT RESPONDING", "the printer-not-ready box");
  session.send("0\r");
}

struct SessionFigures {
  std::vector<double> crowdedPasses, fewFilePasses;
  std::vector<double> cardlanMoves, dialogMoves;
  ProcStatus cardlanMenu, dialogMenu, summary, afterFilePrint, afterQueuePrint;
  WakeUps menuIdle, dialogIdle, formIdle;
  std::uintmax_t printedBytes = 0;
};

SessionFigures MeasureSessions(const StartSpec& cardlanSpec, const StartSpec& dialogSpec,
                               const CapturedFrame& records, const Folders& folders) {
  SessionFigures f;
  constexpr char kRefused = 'h';  // the handicap needs five 18-hole games; there are three
  const std::u32string kRefusal = U"You must have at least 5";
  {
    PtySession crowded(cardlanSpec.argv, cardlanSpec.environment, folders.crowded, kRows, kCols);
    WaitForMenu(crowded, records, cardlanSpec, "the start");
    f.crowdedPasses = LoopPasses(crowded, kRefused, kRefusal, records.screen, cardlanSpec.masks, kLoopPasses);
    EndSession(crowded, cardlanSpec);
  }
  // Port 1 prints to a file; port 2 is a queue of a print spooler that is not running, so
  // the print loads the spooler library and finds the printer not ready.
  const std::string noSpooler = folders.scratch + "/no-spooler.sock";
  StartSpec printing = cardlanSpec;
  printing.environment =
      With(cardlanSpec.environment, {"CARDLAN_LPT1=./printed.txt", "CARDLAN_LPT2=" + kQueue, "CUPS_SERVER=" + noSpooler});
  PtySession cardlan(printing.argv, printing.environment, folders.records, kRows, kCols);
  WaitForMenu(cardlan, records, cardlanSpec, "the start");
  f.fewFilePasses = LoopPasses(cardlan, kRefused, kRefusal, records.screen, cardlanSpec.masks, kLoopPasses);
  PtySession dialog(dialogSpec.argv, dialogSpec.environment, folders.scratch, kRows, kCols);
  WaitForText(dialog, dialogSpec.readyText, "dialog's menu");
  Burst rest;
  dialog.settle(50, rest);
  f.cardlanMenu = ReadProcStatus(cardlan.pid());
  f.dialogMenu = ReadProcStatus(dialog.pid());
  const std::vector<WakeUps> idle = CountWakeUps({&cardlan, &dialog}, kIdleSeconds);
  f.menuIdle = idle[0];
  f.dialogIdle = idle[1];
  f.cardlanMoves = HighlightMoveBytes(cardlan, kMoves, true);
  f.dialogMoves = HighlightMoveBytes(dialog, kMoves, false);

  cardlan.send("5");
  WaitForText(cardlan, U"[ Hit any Key ]", "the summary");
  cardlan.settle(20, rest);
  f.summary = ReadProcStatus(cardlan.pid());
  cardlan.send(" ");
  WaitForMenu(cardlan, records, cardlanSpec, "the summary");

  PrintFirstGame(cardlan, '1', true);
  WaitForMenu(cardlan, records, cardlanSpec, "a print to a file");
  f.afterFilePrint = ReadProcStatus(cardlan.pid());
  std::error_code error;
  f.printedBytes = fs::file_size(folders.records + "/printed.txt", error);
  if (error) f.printedBytes = 0;
  PrintFirstGame(cardlan, '2', false);
  WaitForMenu(cardlan, records, cardlanSpec, "a print to a queue");
  f.afterQueuePrint = ReadProcStatus(cardlan.pid());

  cardlan.send("2");
  WaitForText(cardlan, U"Course Name:", "the course form");
  cardlan.settle(50, rest);
  f.formIdle = CountWakeUps({&cardlan}, kIdleSeconds)[0];
  cardlan.signal(SIGTERM);
  cardlan.waitForExit(3000);
  return f;
}

std::string ShowWakeUps(const WakeUps& w) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f a second (%ld in %.1f s)", w.perSecond(), w.count, w.seconds);
  return text;
}

// At most one a second: no more wake-ups than whole seconds counted (one tick each).
bool AtMostOneASecond(const WakeUps& w) { return w.count <= std::lround(w.seconds); }

std::string ShowMemoryAfter(const ProcStatus& s) { return ShowKiB(s.residentKiB) + " (peak " + ShowKiB(s.peakKiB) + ")"; }

std::vector<Figure> Figures(const StartTimes& t, const SessionFigures& f, const CapturedFrame& empty,
                            const CapturedFrame& dialogFrame, const MenuChanges& least) {
  const Spread cardlan = SpreadOf(t.cardlan), dialog = SpreadOf(t.dialog), floor = SpreadOf(t.floor),
               crowded = SpreadOf(t.crowded);
  const double toDialog = cardlan.median / dialog.median, toFloor = cardlan.median / floor.median;
  const double moves = SpreadOf(f.cardlanMoves).median, dialogMoves = SpreadOf(f.dialogMoves).median;
  const double crowdedRatio = crowded.median / cardlan.median;
  const Spread crowdedPass = SpreadOf(f.crowdedPasses);
  return {
      {"first full menu frame", Show(cardlan, "ms", 2), "dialog --menu " + Show(dialog, "ms", 2),
       "<= 0.8x dialog: " + Ratio(toDialog), toDialog <= 0.8},
      {"first full menu frame", Show(cardlan, "ms", 2), "floor " + Show(floor, "ms", 2),
       "<= 2x floor: " + Ratio(toFloor), toFloor <= 2.0},
      {"bytes for a highlight move", Show(SpreadOf(f.cardlanMoves), "B", 0),
       "dialog " + Show(SpreadOf(f.dialogMoves), "B", 0), "<= 0.85x dialog: " + Ratio(moves / dialogMoves),
       moves <= 0.85 * dialogMoves},
      {"peak memory at the menu", ShowKiB(f.cardlanMenu.peakKiB), "dialog " + ShowKiB(f.dialogMenu.peakKiB),
       "below dialog's", f.cardlanMenu.peakKiB < f.dialogMenu.peakKiB},
      {"peak memory in the summary", ShowKiB(f.summary.peakKiB), "dialog at its menu " + ShowKiB(f.dialogMenu.peakKiB),
       "below dialog's", f.summary.peakKiB < f.dialogMenu.peakKiB},
      {"memory after a print to a file", ShowMemoryAfter(f.afterFilePrint),
       std::to_string(f.printedBytes) + " bytes printed", "resident under 8 MiB",
       f.printedBytes > 0 && f.afterFilePrint.residentKiB < kPrintLimitKiB},
      {"memory after a print to a queue", ShowMemoryAfter(f.afterQueuePrint), "spooler library loaded, no spooler",
       "resident under 8 MiB", f.afterQueuePrint.residentKiB < kPrintLimitKiB},
      {"idle wake-ups at the menu", ShowWakeUps(f.menuIdle), "dialog " + ShowWakeUps(f.dialogIdle),
       "at most 1 a second", AtMostOneASecond(f.menuIdle)},
      {"idle wake-ups in a form", ShowWakeUps(f.formIdle), "", "none", f.formIdle.count == 0},
      {"start with 10 000 files in the folder", Show(crowded, "ms", 2), "empty folder " + Show(cardlan, "ms", 2),
       "<= 1.5x empty: " + Ratio(crowdedRatio), crowdedRatio <= 1.5},
      {"main-loop pass with 10 000 files", Show(crowdedPass, "ms", 2),
       "few files " + Show(SpreadOf(f.fewFilePasses), "ms", 2), "under 2 ms", crowdedPass.median < 2.0},
      {"bytes for the first frame", std::to_string(empty.bytes.size()) + " B",
       "dialog " + std::to_string(dialogFrame.bytes.size()) + " B",
       "(its changed cells alone: " + std::to_string(least.firstFrame.utf8Bytes) + " B)", std::nullopt},
  };
}

int Run(const std::string& cardlanPath, const std::string& floorPath) {
  if (access(kDialog, X_OK) != 0) throw std::runtime_error("dialog is not installed (apt-get install dialog)");
  const Folders folders;
  const StartSpec cardlan = CardlanSpec(cardlanPath, kEnvironment);
  const StartSpec dialog = DialogSpec();

  const std::string emptyFolder = FreshFolder();
  const CapturedFrame empty = CaptureFrame(cardlan, emptyFolder);
  fs::remove_all(emptyFolder);
  const CapturedFrame records = CaptureFrame(cardlan, folders.records);
  const CapturedFrame dialogFrame = CaptureFrame(dialog, folders.scratch);
  const std::string frameFile = folders.scratch + "/first-frame.bytes";
  std::ofstream(frameFile, std::ios::binary) << empty.bytes;
  const StartSpec floor = {{floorPath, frameFile}, kEnvironment, cardlan.readyText, cardlan.masks, ""};

  const StartTimes starts = TimeStarts(cardlan, dialog, floor, empty, records, dialogFrame, folders);
  const SessionFigures sessions = MeasureSessions(cardlan, dialog, records, folders);
  const std::string headless = FreshFolder();
  const MenuChanges least = MeasureMenuChanges(headless);
  fs::remove_all(headless);

  std::printf("Terminal %dx%d, TERM=xterm-256color. Starts: medians (ranges) of %d alternating rounds each;\n"
              "a frame counts as complete when the emulated terminal shows every cell of a settled start.\n"
              "Loop pass: from the key that dismisses a refusal box to the whole menu again, %d times.\n\n",
              kCols, kRows, kStartRounds, kLoopPasses);
  PrintTable(Figures(starts, sessions, empty, dialogFrame, least));
  return 0;
}

}  // namespace

}  // namespace bench

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PATH-TO-CARDLAN PATH-TO-FRAME-FLOOR\n", argv[0]);
    return 2;
  }
  try {
    return bench::Run(std::filesystem::absolute(argv[1]).string(), std::filesystem::absolute(argv[2]).string());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cardlan_bench: %s\n", e.what());
    return 1;
  }
}
