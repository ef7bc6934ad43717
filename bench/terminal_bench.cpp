// What the golf log costs on a real terminal, beside dialog's ten-item menu and beside the
// floor (a program that only writes the same first frame): the time to the first full
// menu frame, the bytes of a highlight move, memory, wake-ups while idle, and the start and
// the main-loop pass in a folder of 10 000 files. Every figure is printed with its target.
// Usage: cardlan_bench PATH-TO-CARDLAN PATH-TO-FRAME-FLOOR [PATH-TO-EXPORT-BENCH-SCRIPT]
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardlan_sessions.h"
#include "data_folders.h"
#include "export_figures.h"
#include "figure_table.h"
#include "menu_changes.h"
#include "proc_status.h"
#include "program_starts.h"

namespace bench {

namespace {

constexpr int kStartRounds = 31;
constexpr int kOtherFiles = 10000;
constexpr long kPrintLimitKiB = 8 * 1024;
const char* const kDialog = "/usr/bin/dialog";

const std::vector<std::string> kEnvironment = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                               "CARDLAN_GOLFER=Bench Golfer", "NO_COLOR="};

ProgramLaunch CardlanLaunch(const std::string& cardlan, const std::vector<std::string>& environment) {
  // The time of day at row 8, column 60 changes from start to start.
  return {{cardlan}, environment, U"Quit Cardlan v6.1", {{8, 60, kCols}}, "q"};
}

ProgramLaunch DialogLaunch() {
  static const char* kNames[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  std::vector<std::string> argv = {kDialog, "--menu", "Choose an item", "20", "50", "10"};
  for (int i = 0; i < 10; ++i) {
    argv.push_back(std::to_string(i + 1));
    argv.push_back(std::string("Item ") + kNames[i]);
  }
  return {argv, kEnvironment, U"Item ten", {}, ""};
}

struct Folders {
  TempFolder scratchFolder, recordsFolder, crowdedFolder;
  const std::string& scratch = scratchFolder.path();  // dialog's, the floor's and the captured frame
  const std::string& records = recordsFolder.path();  // a few records under lower-case names
  const std::string& crowded = crowdedFolder.path();  // the same records and 10 000 other files
  Folders() {
    WriteFewRecords(records);
    WriteFewRecords(crowded);
    AddOtherFiles(crowded, kOtherFiles);
  }
};

StartResult StartInFreshFolder(const ProgramLaunch& launch, const VtScreen& expected) {
  const TempFolder folder;
  return TimeToFrame(launch, folder.path(), expected);
}

struct StartTimes {
  std::vector<double> cardlan, dialog, floor, crowded;  // milliseconds
  std::vector<double> cardlanPeak, dialogPeak;          // KiB at the first frame
  void add(std::vector<double>& times, std::vector<double>* peaks, const StartResult& r) {
    times.push_back(r.ms);
    if (peaks) peaks->push_back(r.peakKiB);
  }
};

// The four kinds of start take turns, each round in another order, so that whatever the
// machine does meanwhile falls on all of them alike.
StartTimes TimeStarts(const ProgramLaunch& cardlan, const ProgramLaunch& dialog, const ProgramLaunch& floor,
                      const CapturedFrame& empty, const CapturedFrame& records, const CapturedFrame& dialogFrame,
                      const Folders& folders) {
  StartTimes t;
  const std::vector<std::function<void()>> kinds = {
      [&] { t.add(t.cardlan, &t.cardlanPeak, StartInFreshFolder(cardlan, empty.screen)); },
      [&] { t.add(t.dialog, &t.dialogPeak, TimeToFrame(dialog, folders.scratch, dialogFrame.screen)); },
      [&] { t.add(t.floor, nullptr, TimeToFrame(floor, folders.scratch, empty.screen)); },
      [&] { t.add(t.crowded, nullptr, TimeToFrame(cardlan, folders.crowded, records.screen)); },
  };
  for (int round = 0; round < kStartRounds; ++round) {
    for (std::size_t k = 0; k < kinds.size(); ++k) kinds[(k + static_cast<std::size_t>(round)) % kinds.size()]();
  }
  return t;
}

std::string ShowWakeUps(const WakeUps& w) {
  char text[96];
  std::snprintf(text, sizeof text, "%.1f a second (%ld in %.1f s; %ld preempted)", w.perSecond(), w.count, w.seconds,
                w.preempted);
  return text;
}

// At most one a second: no more wake-ups than whole seconds counted (one tick each).
bool AtMostOneASecond(const WakeUps& w) { return w.count <= std::lround(w.seconds); }

std::string ShowMemoryAfter(const ProcStatus& s) {
  return ShowKiB(s.residentKiB) + " (peak " + ShowKiB(s.peakKiB) + ")";
}

const char* const kNotMeasured = "not measured";

std::vector<Figure> StartFigures(const StartTimes& t) {
  const Spread cardlan = SpreadOf(t.cardlan), dialog = SpreadOf(t.dialog), floor = SpreadOf(t.floor),
               crowded = SpreadOf(t.crowded);
  const double toDialog = cardlan.median / dialog.median, toFloor = cardlan.median / floor.median;
  const double crowdedRatio = crowded.median / cardlan.median;
  return {
      {"first full menu frame", Show(cardlan, "ms", 2), "dialog --menu " + Show(dialog, "ms", 2),
       "<= 0.8x dialog: " + Ratio(toDialog), toDialog <= 0.8},
      {"first full menu frame", Show(cardlan, "ms", 2), "floor " + Show(floor, "ms", 2),
       "<= 2x floor: " + Ratio(toFloor), toFloor <= 2.0},
      {"start with 10 000 files in the folder", Show(crowded, "ms", 2), "empty folder " + Show(cardlan, "ms", 2),
       "<= 1.5x empty: " + Ratio(crowdedRatio), crowdedRatio <= 1.5},
  };
}

std::vector<Figure> MenuFigureRows(const std::optional<MenuFigures>& m) {
  if (!m) {
    return {{"bytes for a highlight move", kNotMeasured, "", "<= 0.85x dialog", false},
            {"idle wake-ups at the menu", kNotMeasured, "", "at most 1 a second", false}};
  }
  const double moves = SpreadOf(m->cardlanMoves).median, dialogMoves = SpreadOf(m->dialogMoves).median;
  return {
      {"bytes for a highlight move", Show(SpreadOf(m->cardlanMoves), "B", 0),
       "dialog " + Show(SpreadOf(m->dialogMoves), "B", 0), "<= 0.85x dialog: " + Ratio(moves / dialogMoves),
       moves <= 0.85 * dialogMoves},
      {"idle wake-ups at the menu", ShowWakeUps(m->cardlanIdle), "dialog " + ShowWakeUps(m->dialogIdle),
       "at most 1 a second", AtMostOneASecond(m->cardlanIdle)},
  };
}

Figure PrintFigure(const char* name, const std::optional<PrintFigures>& p, const std::string& reference) {
  if (!p) return {name, kNotMeasured, reference, "resident under 8 MiB", false};
  return {name, ShowMemoryAfter(p->after), reference, "resident under 8 MiB", p->after.residentKiB < kPrintLimitKiB};
}

std::vector<Figure> Figures(const StartTimes& t, const SessionFigures& f, const CapturedFrame& empty,
                            const CapturedFrame& dialogFrame, const MenuChanges& least) {
  const std::vector<Figure> starts = StartFigures(t);
  std::vector<Figure> rows(starts.begin(), starts.begin() + 2);
  const std::vector<Figure> menu = MenuFigureRows(f.menu);
  rows.push_back(menu[0]);
  const Spread peak = SpreadOf(t.cardlanPeak), dialogPeak = SpreadOf(t.dialogPeak);
  rows.push_back({"peak memory at the menu", ShowMiB(peak), "dialog " + ShowMiB(dialogPeak), "below dialog's",
                  peak.median < dialogPeak.median});
  if (f.summaryPeaks) {
    const Spread summary = SpreadOf(*f.summaryPeaks);
    rows.push_back({"peak memory in the summary", ShowMiB(summary), "dialog at its menu " + ShowMiB(dialogPeak),
                    "below dialog's", summary.median < dialogPeak.median});
  } else {
    rows.push_back({"peak memory in the summary", kNotMeasured, "", "below dialog's", false});
  }
  rows.push_back(PrintFigure("memory after a print to a file", f.filePrint,
                             f.filePrint ? std::to_string(f.filePrint->printedBytes) + " bytes printed" : ""));
  if (rows.back().met && f.filePrint->printedBytes == 0) rows.back().met = false;
  rows.push_back(PrintFigure("memory after a print to a queue", f.queuePrint, "spooler library loaded, no spooler"));
  rows.push_back(menu[1]);
  rows.push_back(f.formIdle
                     ? Figure{"idle wake-ups in a form", ShowWakeUps(*f.formIdle), "", "none", f.formIdle->count == 0}
                     : Figure{"idle wake-ups in a form", kNotMeasured, "", "none", false});
  rows.push_back(starts[2]);
  if (f.crowdedPasses) {
    const Spread pass = SpreadOf(*f.crowdedPasses);
    rows.push_back({"main-loop pass with 10 000 files", Show(pass, "ms", 2),
                    f.fewFilePasses ? "few files " + Show(SpreadOf(*f.fewFilePasses), "ms", 2) : "", "under 2 ms",
                    pass.median < 2.0});
  } else {
    rows.push_back({"main-loop pass with 10 000 files", kNotMeasured, "", "under 2 ms", false});
  }
  rows.push_back({"bytes for the first frame", std::to_string(empty.bytes.size()) + " B",
                  "dialog " + std::to_string(dialogFrame.bytes.size()) + " B",
                  "(its changed cells alone: " + std::to_string(least.firstFrame.utf8Bytes) + " B)", std::nullopt});
  return rows;
}

int Run(const std::string& cardlanPath, const std::string& floorPath, const std::string& exportScript) {
  if (access(kDialog, X_OK) != 0) throw std::runtime_error("dialog is not installed (apt-get install dialog)");
  const Folders folders;
  const ProgramLaunch cardlan = CardlanLaunch(cardlanPath, kEnvironment);
  const ProgramLaunch dialog = DialogLaunch();

  const CapturedFrame empty = CaptureFrame(cardlan, TempFolder().path());
  const CapturedFrame records = CaptureFrame(cardlan, folders.records);
  const CapturedFrame dialogFrame = CaptureFrame(dialog, folders.scratch);
  const std::string frameFile = folders.scratch + "/first-frame.bytes";
  std::ofstream(frameFile, std::ios::binary) << empty.bytes;
  const ProgramLaunch floor = {{floorPath, frameFile}, kEnvironment, cardlan.readyText, cardlan.masks, ""};

  const StartTimes starts = TimeStarts(cardlan, dialog, floor, empty, records, dialogFrame, folders);
  const SessionFigures sessions =
      MeasureSessions(cardlan, dialog, records, {folders.scratch, folders.records, folders.crowded});
  const MenuChanges least = MeasureMenuChanges(TempFolder().path());

  // The emulation is checked against the program's own picture of its first frame; the
  // headless console's calendar is its own, so the date and the time are left out.
  int differing = 0;
  for (int row = 1; row <= kRows && row <= static_cast<int>(least.firstFrameRows.size()); ++row) {
    const std::u32string shown = empty.screen.rowText(row);
    for (int col = 1; col <= kCols; ++col) {
      const bool dateOrTime = (row == 7 || row == 8) && col >= 60;
      auto r = static_cast<std::size_t>(row - 1), c = static_cast<std::size_t>(col - 1);
      if (!dateOrTime && shown[c] != least.firstFrameRows[r][c]) ++differing;
    }
  }
  if (differing > 0) {
    std::printf(
        "WARNING: the emulated terminal shows %d cells of the first frame otherwise than the program drew them\n\n",
        differing);
  }
  std::printf(
      "Terminal %dx%d, TERM=xterm-256color. Starts: medians (ranges) of %d alternating rounds each;\n"
      "a frame counts as complete when the emulated terminal (checked against the program's own screen)\n"
      "shows every cell of a settled start.\n"
      "Loop pass: from the key that dismisses a refusal box to the whole menu again, %d times.\n\n",
      kCols, kRows, kStartRounds, kLoopPasses);
  std::vector<Figure> rows = Figures(starts, sessions, empty, dialogFrame, least);
  if (!exportScript.empty()) {
    for (Figure& row : ExportFigures(exportScript, cardlanPath)) rows.push_back(row);
  }
  PrintTable(rows);
  return 0;
}

}  // namespace

}  // namespace bench

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s PATH-TO-CARDLAN PATH-TO-FRAME-FLOOR [PATH-TO-EXPORT-BENCH-SCRIPT]\n", argv[0]);
    return 2;
  }
  try {
    const std::string exportScript = argc == 4 ? std::filesystem::absolute(argv[3]).string() : "";
    return bench::Run(std::filesystem::absolute(argv[1]).string(), std::filesystem::absolute(argv[2]).string(),
                      exportScript);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cardlan_bench: %s\n", e.what());
    return 1;
  }
}
