// What the golf log costs on a real terminal, beside dialog's and whiptail's ten-item menu
// and text entry and beside the floor (a program that only writes the same first frame, or
// the changed cells alone): the time to the first full menu frame, the bytes of a highlight
// move, a clock tick, a digit and a Backspace typed into a form, the instructions of a
// start, memory, wake-ups while idle, the start and the main-loop pass in a folder of
// 10 000 files, and the frame writer checked on every terminal type claimed. Every figure
// is printed with its target.
// Usage: cardlan_bench PATH-TO-CARDLAN PATH-TO-FRAME-FLOOR [PATH-TO-EXPORT-BENCH-SCRIPT]
//        cardlan_bench --starts ROUNDS PATH-TO-CARDLAN PATH-TO-FRAME-FLOOR [PATH-TO-OTHER-CARDLAN]
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cardlan_sessions.h"
#include "data_folders.h"
#include "export_figures.h"
#include "figure_table.h"
#include "menu_changes.h"
#include "proc_status.h"
#include "program_starts.h"
#include "start_instructions.h"
#include "writer_property.h"

namespace bench {

namespace {

constexpr int kStartRounds = 31;
constexpr int kOtherFiles = 10000;
// 8192 KiB, in the unit of the VmRSS line, so PrintFigure can compare the two directly.
constexpr long kPrintLimitKiB = 8 * 1024;
const char* const kDialog = "/usr/bin/dialog";
const char* const kWhiptail = "/usr/bin/whiptail";
constexpr int kWriterFrames = 10000;           // for each terminal type
constexpr double kInstructionsBefore = 4.1e6;  // a start to the menu when curses drew it

// ExecChild puts each entry over the value inherited from the caller, so the terminal type, the
// locale and the golfer's name do not depend on the shell that starts the bench.
const std::vector<std::string> kEnvironment = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                               "CARDLAN_GOLFER=Bench Golfer", "NO_COLOR="};

// The ready text must stand in the menu word for word: CaptureFrame throws when it does not show
// within 5 seconds. StartInstructions waits for the same words in a copy of its own, so a change
// of the menu's version text has to be made in both.
ProgramLaunch CardlanLaunch(const std::string& cardlan, const std::vector<std::string>& environment) {
  // The time of day at row 8, column 60 changes from start to start.
  return {{cardlan}, environment, U"Quit Cardlan v6.1", {{8, 60, kCols}}, "q"};
}

// Both programs take the text, height 20, width 50 and list height 10, then a tag and an item for
// each line, from "1", "Item one" to "10", "Item ten". The last item is the ready text. With no
// quit keys, EndSession leaves the program to the session's destructor, which kills it.
ProgramLaunch MenuLaunch(const char* program) {
  static const char* kNames[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  std::vector<std::string> argv = {program, "--menu", "Choose an item", "20", "50", "10"};
  for (int i = 0; i < 10; ++i) {
    argv.push_back(std::to_string(i + 1));
    argv.push_back(std::string("Item ") + kNames[i]);
  }
  return {argv, kEnvironment, U"Item ten", {}, ""};
}

ProgramLaunch InputLaunch(const char* program) {
  return {{program, "--inputbox", "Course Name:", "10", "50"}, kEnvironment, U"Course Name:", {}, ""};
}

struct Folders {
  // The folders come before the references because members are initialised in the order of
  // declaration, and each reference is bound to the path of a folder that must already exist. The
  // paths are valid only as long as this struct, so Run and RunStarts declare it first.
  TempFolder scratchFolder, recordsFolder, crowdedFolder;
  const std::string& scratch = scratchFolder.path();  // dialog's, the floor's and the captured frame
  const std::string& records = recordsFolder.path();  // a few records under lower-case names
  const std::string& crowded = crowdedFolder.path();  // the same records and 10 000 other files
  Folders() {
    // Both folders get the same records, so the first frame captured in one is also what a start
    // in the other must reach.
    WriteFewRecords(records);
    WriteFewRecords(crowded);
    AddOtherFiles(crowded, kOtherFiles);
  }
};

// Each start has a folder of its own, so nothing an earlier start left behind can change the frame
// or the time of the next.
StartResult StartInFreshFolder(const ProgramLaunch& launch, const VtScreen& expected) {
  const TempFolder folder;
  return TimeToFrame(launch, folder.path(), expected);
}

// The lists gain one value a round, except that other stays empty when no second build is named;
// RunStarts tests for that before it adds its row.
struct StartTimes {
  std::vector<double> cardlan, dialog, whiptail, floor, crowded, other;  // milliseconds
  std::vector<double> cardlanPeak, dialogPeak;                           // KiB at the first frame
  void add(std::vector<double>& times, std::vector<double>* peaks, const StartResult& r) {
    times.push_back(r.ms);
    if (peaks) peaks->push_back(r.peakKiB);
  }
};

// Holds references and no copies, so the launches and frames must outlive the call of TimeStarts.
// The callers fill it by position; other comes last so that Run can leave it out.
struct MenuStarts {
  const ProgramLaunch &cardlan, &dialog, &whiptail, &floor;
  const CapturedFrame &empty, &records, &dialogFrame, &whiptailFrame;
  const ProgramLaunch* other = nullptr;  // another build of cardlan, for a comparison
};

// The five kinds of start take turns, each round in another order, so that whatever the
// machine does meanwhile falls on all of them alike.
StartTimes TimeStarts(const MenuStarts& m, const Folders& folders, int rounds = kStartRounds) {
  StartTimes t;
  // These names bind by position: a member moved in MenuStarts must be moved here too, or one
  // program would be timed under another's heading.
  const auto& [cardlan, dialog, whiptail, floor, empty, records, dialogFrame, whiptailFrame, other] = m;
  // Each kind names the frame it must reach. The floor is held against cardlan's empty-folder
  // frame because it writes that frame's bytes, and the crowded start against the frame with
  // records because its folder holds the same ones.
  std::vector<std::function<void()>> kinds = {
      [&] { t.add(t.cardlan, &t.cardlanPeak, StartInFreshFolder(cardlan, empty.screen)); },
      [&] { t.add(t.dialog, &t.dialogPeak, TimeToFrame(dialog, folders.scratch, dialogFrame.screen)); },
      [&] { t.add(t.whiptail, nullptr, TimeToFrame(whiptail, folders.scratch, whiptailFrame.screen)); },
      [&] { t.add(t.floor, nullptr, TimeToFrame(floor, folders.scratch, empty.screen)); },
      [&] { t.add(t.crowded, nullptr, TimeToFrame(cardlan, folders.crowded, records.screen)); },
  };
  // The other build is held against this build's frame: if its menu differs outside the masked
  // cells, TimeToFrame gives up after 5 seconds and throws.
  if (other) kinds.push_back([&] { t.add(t.other, nullptr, StartInFreshFolder(*other, empty.screen)); });
  for (int round = 0; round < rounds; ++round) {
    // The round shifts the starting point: round 0 runs kinds 0 1 2 3 4, round 1 runs 1 2 3 4 0.
    // After five rounds each of the five kinds has stood once in every place; 31 rounds make six
    // such turns and one round more.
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

// Rows that show this and have a target are marked as missed, so a measurement that failed cannot
// pass for a met one; a row for information stays without a verdict.
const char* const kNotMeasured = "not measured";

std::vector<Figure> StartFigures(const StartTimes& t) {
  const Spread cardlan = SpreadOf(t.cardlan), dialog = SpreadOf(t.dialog), whiptail = SpreadOf(t.whiptail),
               floor = SpreadOf(t.floor), crowded = SpreadOf(t.crowded);
  // The verdicts use the unrounded ratio of the medians and the text a rounded one: 0.704 times
  // dialog's time is shown as 0.70x and still misses the target.
  const double toDialog = cardlan.median / dialog.median, toFloor = cardlan.median / floor.median;
  const double toWhiptail = cardlan.median / whiptail.median;
  const double crowdedRatio = crowded.median / cardlan.median;
  return {
      {"first full menu frame", Show(cardlan, "ms", 2), "dialog --menu " + Show(dialog, "ms", 2),
       "<= 0.7x dialog: " + Ratio(toDialog), toDialog <= 0.7},
      {"first full menu frame", Show(cardlan, "ms", 2), "whiptail --menu " + Show(whiptail, "ms", 2),
       "<= whiptail: " + Ratio(toWhiptail), toWhiptail <= 1.0},
      {"first full menu frame", Show(cardlan, "ms", 2), "floor " + Show(floor, "ms", 2),
       "<= 2x floor: " + Ratio(toFloor), toFloor <= 2.0},
      {"start with 10 000 files in the folder", Show(crowded, "ms", 2), "empty folder " + Show(cardlan, "ms", 2),
       "<= 1.5x empty: " + Ratio(crowdedRatio), crowdedRatio <= 1.5},
  };
}

// Both branches return the same four rows in the same order: the move, the idle wake-ups, the
// tick, the cells. Figures picks them by index, so a row added or moved here must be followed
// there.
std::vector<Figure> MenuFigureRows(const std::optional<MenuFigures>& m) {
  if (!m) {
    return {{"bytes for a highlight move", kNotMeasured, "", "<= whiptail's", false},
            {"idle wake-ups at the menu", kNotMeasured, "", "at most 1 a second", false},
            {"bytes for a clock tick", kNotMeasured, "", "<= 1.5x floor", false},
            {"cells a highlight move changes", kNotMeasured, "", "", std::nullopt}};
  }
  const double moves = SpreadOf(m->cardlanMoves.bytes).median;
  const double whiptailMoves = SpreadOf(m->whiptailMoves.bytes).median;
  // The tick may take 1.5 times the bytes of its changed cells: with a floor of 8 B, 12 B is met
  // and shown as 1.50x, while 13 B is missed.
  const double tick = SpreadOf(m->cardlanTicks.bytes).median, tickFloor = SpreadOf(m->cardlanTicks.floor).median;
  return {
      {"bytes for a highlight move", Show(SpreadOf(m->cardlanMoves.bytes), "B", 0),
       "whiptail " + Show(whiptailMoves, "B", 0) + ", dialog " + Show(SpreadOf(m->dialogMoves.bytes).median, "B", 0) +
           ", changed cells " + Show(SpreadOf(m->cardlanMoves.floor).median, "B", 0) + " (with colour " +
           Show(SpreadOf(m->cardlanMoves.floorWithColour).median, "B", 0) + ")",
       "<= whiptail: " + Ratio(moves / whiptailMoves), moves <= whiptailMoves},
      {"idle wake-ups at the menu", ShowWakeUps(m->cardlanIdle), "dialog " + ShowWakeUps(m->dialogIdle),
       "at most 1 a second", AtMostOneASecond(m->cardlanIdle)},
      {"bytes for a clock tick", Show(SpreadOf(m->cardlanTicks.bytes), "B", 0),
       "changed cells " + Show(SpreadOf(m->cardlanTicks.floor), "B", 0), "<= 1.5x floor: " + Ratio(tick / tickFloor),
       tick <= 1.5 * tickFloor},
      // The bytes of a move beside whiptail's read fairly only with the cells each redraws.
      {"cells a highlight move changes", Show(SpreadOf(m->cardlanMoves.cells), "cells", 0),
       "whiptail " + Show(SpreadOf(m->whiptailMoves.cells).median, "cells", 0) + ", dialog " +
           Show(SpreadOf(m->dialogMoves.cells).median, "cells", 0),
       "(for reading the bytes of a move)", std::nullopt},
  };
}

// A key typed into a form, beside the changed cells with their colour and whiptail's.
Figure EditFigure(const char* name, const std::optional<EditFigures>& e, WireCost EditCosts::*key) {
  if (!e) return {name, kNotMeasured, "", "<= floor with colour and whiptail's", false};
  // key points to a member of EditCosts, digit or backspace, so one function reads the same
  // keystroke from the costs of all three programs.
  const WireCost& own = e->cardlan.*key;
  const double bytes = SpreadOf(own.bytes).median, floor = SpreadOf(own.floorWithColour).median;
  const double whiptail = SpreadOf((e->whiptail.*key).bytes).median;
  // Two limits hold at once: with 10 B for the coloured cells and 12 B for whiptail, 9 B is met,
  // but 11 B is missed although it is below whiptail's.
  return {name, Show(SpreadOf(own.bytes), "B", 0),
          "whiptail " + Show(whiptail, "B", 0) + ", dialog " + Show(SpreadOf((e->dialog.*key).bytes).median, "B", 0) +
              ", changed cells " + Show(SpreadOf(own.floor).median, "B", 0) + " (with colour " + Show(floor, "B", 0) +
              ")",
          "<= floor with colour and whiptail's", bytes <= floor && bytes <= whiptail};
}

// The limit is half of 4.1 million, so a count of 1.98 million is met and 2.1 million is missed.
// The count covers the quit as well, because StartInstructions reads the profile of a finished
// run.
Figure InstructionsFigure(const std::optional<double>& instructions) {
  const std::string target = "<= half of " + Show(kInstructionsBefore / 1e6, "million", 1);
  if (!instructions) return {"instructions for a start to the menu", "not measured (valgrind)", "", target, false};
  return {"instructions for a start to the menu", Show(*instructions / 1e6, "million", 2), "callgrind, start and quit",
          target, *instructions <= kInstructionsBefore / 2};
}

// Every claimed terminal type through its colour modes and character sets.
Figure WriterCheckFigure() {
  std::string failure;
  int types = 0;
  std::size_t bytes = 0;
  // Each run has a seed of its own, and the seeds are the same whenever the bench is started, so a
  // failing run can be asked for again with the same arguments.
  std::uint64_t seed = 1;
  for (const std::string& term : ClaimedTerminalTypes()) {
    const std::vector<platform::ColorMode> modes = ColorModesOf(term);
    // Two runs for each colour mode: i / 2 picks the mode and i % 2 sets the flag. Three modes
    // make 6 runs of (10000 + 5) / 6 = 1667 frames, 10002 in all. A type without modes makes no
    // run, so the division by runs is not reached.
    const int runs = static_cast<int>(modes.size()) * 2;
    int frames = 0;
    for (int i = 0; i < runs && failure.empty(); ++i) {
      const WriterRun run{term, modes[static_cast<std::size_t>(i / 2)], i % 2 == 0, (kWriterFrames + runs - 1) / runs,
                          seed++};
      const WriterRunResult result = RunWriterAgainstEmulator(run);
      frames += result.frames;
      bytes += result.bytes;
      failure = result.failure;
    }
    // The first failure ends the whole check: the remaining types are not tried, and the row
    // counts those finished before it.
    if (!failure.empty()) break;
    // Counts the frames the runs report, not those asked for, so a type that came up short is left
    // out.
    if (frames >= kWriterFrames) ++types;
  }
  if (!failure.empty()) std::fprintf(stderr, "cardlan_bench: the frame writer failed: %s\n", failure.c_str());
  const int claimed = static_cast<int>(ClaimedTerminalTypes().size());
  return {"frames as the terminal shows them", std::to_string(types) + " of " + std::to_string(claimed) + " types",
          std::to_string(kWriterFrames) + " random frames each, " + Show(static_cast<double>(bytes) / 1e6, "MB", 1) +
              " sent",
          "every frame cell for cell", failure.empty() && types == claimed};
}

// The verdict rests on what is still resident after the print; the peak is only shown. The limit
// is strict: 8191 KiB is met, 8192 KiB is missed.
Figure PrintFigure(const char* name, const std::optional<PrintFigures>& p, const std::string& reference) {
  if (!p) return {name, kNotMeasured, reference, "resident under 8 MiB", false};
  return {name, ShowMemoryAfter(p->after), reference, "resident under 8 MiB", p->after.residentKiB < kPrintLimitKiB};
}

// Puts the rows in the order of the printed table, which is why those of StartFigures and
// MenuFigureRows are taken apart by index. The writer check near the end is itself a measurement,
// so this call does more than lay out finished numbers.
std::vector<Figure> Figures(const StartTimes& t, const SessionFigures& f, const CapturedFrame& empty,
                            const CapturedFrame& dialogFrame, const MenuChanges& least,
                            const std::optional<double>& instructions) {
  const std::vector<Figure> starts = StartFigures(t);
  std::vector<Figure> rows(starts.begin(), starts.begin() + 3);
  rows.push_back(InstructionsFigure(instructions));
  const std::vector<Figure> menu = MenuFigureRows(f.menu);
  rows.push_back(menu[0]);
  rows.push_back(menu[3]);
  rows.push_back(menu[2]);
  rows.push_back(EditFigure("bytes for a digit typed in a form", f.edits, &EditCosts::digit));
  rows.push_back(EditFigure("bytes for a Backspace in a form", f.edits, &EditCosts::backspace));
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
  // A single voluntary switch in the counted time misses this target, unlike the menu's, which
  // allows one a second.
  rows.push_back(f.formIdle
                     ? Figure{"idle wake-ups in a form", ShowWakeUps(*f.formIdle), "", "none", f.formIdle->count == 0}
                     : Figure{"idle wake-ups in a form", kNotMeasured, "", "none", false});
  rows.push_back(starts[3]);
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
  rows.push_back(WriterCheckFigure());
  return rows;
}

// The frames the timed starts must reach, each captured from a start left to settle, and
// the floor: a program that only writes the bytes of cardlan's first frame.
struct FirstFrames {
  CapturedFrame empty, records, dialog, whiptail;
  ProgramLaunch floor;
};

FirstFrames CaptureFirstFrames(const ProgramLaunch& cardlan, const ProgramLaunch& dialog, const ProgramLaunch& whiptail,
                               const std::string& floorPath, const Folders& folders) {
  // Checked before the first start: a program that cannot be executed ends in ExecChild with
  // status 127, which CaptureFrame would report only as a first frame not shown.
  if (access(kDialog, X_OK) != 0) throw std::runtime_error("dialog is not installed (apt-get install dialog)");
  if (access(kWhiptail, X_OK) != 0) throw std::runtime_error("whiptail is not installed (apt-get install whiptail)");
  FirstFrames f{CaptureFrame(cardlan, TempFolder().path()),
                CaptureFrame(cardlan, folders.records),
                CaptureFrame(dialog, folders.scratch),
                CaptureFrame(whiptail, folders.scratch),
                {}};
  const std::string frameFile = folders.scratch + "/first-frame.bytes";
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // floor program opens it. That program takes it in one read into a buffer of 65536 bytes, so the
  // frame must not be longer.
  std::ofstream(frameFile, std::ios::binary) << f.empty.bytes;
  // The masks are needed here too: the settled screen may show a later time than the bytes, which
  // end where the frame was first complete. Without quit keys the floor, which waits for ever, is
  // killed.
  f.floor = {{floorPath, frameFile}, kEnvironment, cardlan.readyText, cardlan.masks, ""};
  return f;
}

// The start figures alone, over more rounds, and beside another build of cardlan when one
// is named: a quick look at what a change to the start did.
int RunStarts(const std::string& cardlanPath, const std::string& floorPath, int rounds, const std::string& otherPath) {
  const Folders folders;
  const ProgramLaunch cardlan = CardlanLaunch(cardlanPath, kEnvironment);
  const ProgramLaunch dialog = MenuLaunch(kDialog), whiptail = MenuLaunch(kWhiptail);
  const ProgramLaunch other = CardlanLaunch(otherPath, kEnvironment);
  const FirstFrames f = CaptureFirstFrames(cardlan, dialog, whiptail, floorPath, folders);
  const StartTimes t = TimeStarts({cardlan, dialog, whiptail, f.floor, f.empty, f.records, f.dialog, f.whiptail,
                                   otherPath.empty() ? nullptr : &other},
                                  folders, rounds);
  std::printf("Starts: medians (ranges) of %d alternating rounds each.\n\n", rounds);
  std::vector<Figure> rows = StartFigures(t);
  if (!t.other.empty()) {
    const Spread own = SpreadOf(t.cardlan), theirs = SpreadOf(t.other), dialogs = SpreadOf(t.dialog);
    rows.push_back({"first full menu frame, other build", Show(theirs, "ms", 2),
                    "this build " + Show(own, "ms", 2) + ", dialog " + Show(dialogs, "ms", 2),
                    "(this build: " + Ratio(own.median / theirs.median) +
                        " of it; it: " + Ratio(theirs.median / dialogs.median) + " of dialog's)",
                    std::nullopt});
  }
  PrintTable(rows);
  return 0;
}

// The frames are captured first because the timed starts and the sessions are compared with them.
// Each step returns before the next begins, so the starts are not timed while the sessions run.
int Run(const std::string& cardlanPath, const std::string& floorPath, const std::string& exportScript) {
  const Folders folders;
  const ProgramLaunch cardlan = CardlanLaunch(cardlanPath, kEnvironment);
  const OtherPrograms others = {MenuLaunch(kDialog), MenuLaunch(kWhiptail), InputLaunch(kDialog),
                                InputLaunch(kWhiptail)};
  const ProgramLaunch& dialog = others.dialogMenu;

  const FirstFrames f = CaptureFirstFrames(cardlan, dialog, others.whiptailMenu, floorPath, folders);
  const CapturedFrame &empty = f.empty, &records = f.records, &dialogFrame = f.dialog;

  const StartTimes starts =
      TimeStarts({cardlan, dialog, others.whiptailMenu, f.floor, empty, records, dialogFrame, f.whiptail}, folders);
  const SessionFigures sessions =
      MeasureSessions(cardlan, others, records, {folders.scratch, folders.records, folders.crowded});
  const std::optional<double> instructions = StartInstructions(cardlanPath, kEnvironment);
  // Runs the menu inside this process and changes its current directory meanwhile, so it must not
  // overlap with work that uses relative paths.
  const MenuChanges least = MeasureMenuChanges(TempFolder().path());

  // The emulation is checked against the program's own picture of its first frame; the
  // headless console's calendar is its own, so the date and the time are left out.
  int differing = 0;
  // Rows and columns count from 1 on the screen and from 0 in the strings, so column 60 is index
  // 59.
  for (int row = 1; row <= kRows && row <= static_cast<int>(least.firstFrameRows.size()); ++row) {
    const std::u32string shown = empty.screen.rowText(row);
    for (int col = 1; col <= kCols; ++col) {
      const bool dateOrTime = (row == 7 || row == 8) && col >= 60;
      auto r = static_cast<std::size_t>(row - 1), c = static_cast<std::size_t>(col - 1);
      if (!dateOrTime && shown[c] != least.firstFrameRows[r][c]) ++differing;
    }
  }
  // A difference does not stop the bench, but it puts the figures that wait for a whole frame in
  // doubt, so it is printed ahead of the table.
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
  std::vector<Figure> rows = Figures(starts, sessions, empty, dialogFrame, least, instructions);
  if (!exportScript.empty()) {
    for (Figure& row : ExportFigures(exportScript, cardlanPath)) rows.push_back(row);
  }
  PrintTable(rows);
  return 0;
}

}  // namespace

}  // namespace bench

int main(int argc, char** argv) {
  const bool startsOnly = argc >= 2 && std::string_view(argv[1]) == "--starts";
  // argc counts the program's own name: with --starts 5 or 6 are right, otherwise 3 or 4.
  if (startsOnly ? argc != 5 && argc != 6 : argc != 3 && argc != 4) {
    std::fprintf(stderr,
                 "usage: %s PATH-TO-CARDLAN PATH-TO-FRAME-FLOOR [PATH-TO-EXPORT-BENCH-SCRIPT]\n"
                 "       %s --starts ROUNDS PATH-TO-CARDLAN PATH-TO-FRAME-FLOOR [PATH-TO-OTHER-CARDLAN]\n",
                 argv[0], argv[0]);
    return 2;
  }
  try {
    if (startsOnly) {
      // The programs are executed after a change to their data folder, where a relative path would
      // no longer lead to them.
      const auto absolute = [](const char* path) { return std::filesystem::absolute(path).string(); };
      // atoi gives 0 for text that is no number, and the maximum turns 0 or a negative count into
      // one round, so there is a value to take a median of.
      return bench::RunStarts(absolute(argv[3]), absolute(argv[4]), std::max(1, std::atoi(argv[2])),
                              argc == 6 ? absolute(argv[5]) : std::string());
    }
    const std::string exportScript = argc == 4 ? std::filesystem::absolute(argv[3]).string() : "";
    return bench::Run(std::filesystem::absolute(argv[1]).string(), std::filesystem::absolute(argv[2]).string(),
                      exportScript);
  } catch (const std::exception& e) {
    // Failures arrive as exceptions, once the sessions and folders on the stack are destroyed, and
    // give status 1. A missed target is not a failure: it shows in the table and the status stays
    // 0.
    std::fprintf(stderr, "cardlan_bench: %s\n", e.what());
    return 1;
  }
}
