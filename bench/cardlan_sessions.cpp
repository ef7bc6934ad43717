/*
 * Starts the golf log in a pseudo-terminal, waits for the screens it expects, types keys, and
 * counts bytes, wake-ups, memory or time. MeasureSessions runs the measurements one after another,
 * each through Measured, which turns an exception into an empty figure so that the next one still
 * runs. AtMenu and Settled own the started programs, so a session lasts as long as its object.
 * Sessions are left to settle before anything is counted, since output still on its way would
 * otherwise be charged to the next step.
 */
#include "cardlan_sessions.h"

#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

namespace bench {

namespace {

constexpr int kMoves = 3;
constexpr int kTicks = 4;
constexpr int kEdits = 5;
// Each start yields one peak, so the summary figure is drawn from seven values.
constexpr int kSummaryStarts = 7;
constexpr double kIdleSeconds = 3.0;
constexpr char kRefusedKey = 'h';  // the handicap needs five 18-hole games; there are three
// LoopPasses gets this together with kRefusedKey: the key brings up this text, and the records
// must hold too few games for the handicap, or the text will not appear.
constexpr const char32_t* kRefusal = U"You must have at least 5";
// The name starts with neither "/" nor ".", so cardlan takes it for a print queue and not for a
// device or file path.
const std::string kQueue = "cardlan-bench-queue";

// T has to be named at the call, because it cannot be deduced from a lambda through std::function.
// An exception derived from std::exception is printed with `what` and becomes nullopt; anything
// else thrown passes through.
template <class T>
std::optional<T> Measured(const char* what, const std::function<T()>& measure) {
  try {
    return measure();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cardlan_bench: %s not measured: %s\n", what, e.what());
    return std::nullopt;
  }
}

// Compares the whole screen with the captured menu, under the masks of the launch, instead of
// looking for one word. On a timeout the exception carries the screen's text, so the line Measured
// prints shows where the session got stuck.
void WaitForMenu(PtySession& session, const CapturedFrame& menu, const ProgramLaunch& launch, const char* after) {
  Burst burst;
  if (!session.readUntil([&](const VtScreen& s) { return s.sameAs(menu.screen, launch.masks); }, 5000, burst)) {
    throw std::runtime_error(std::string("the menu did not come back after ") + after + "; the terminal shows:\n" +
                             session.screen().text());
  }
  // The match can come before the last bytes of the redraw; this takes them in before the caller
  // sends a key or starts counting.
  session.settle(20, burst);
}

// Succeeds as soon as the text is absent, so it is only of use after a wait that has seen the text
// appear.
void WaitUntilGone(PtySession& session, std::u32string_view text, const char* what) {
  Burst burst;
  if (!session.readUntil([&](const VtScreen& s) { return !s.contains(text); }, 3000, burst)) {
    throw std::runtime_error(std::string("the terminal kept showing ") + what + ":\n" + session.screen().text());
  }
}

// Prints the first game on printer port `port` (1 or 2). A port whose printer is not ready
// is answered with a key, and the port question that follows with 0.
void PrintFirstGame(PtySession& session, char port, bool ready) {
  session.send("p");
  WaitForText(session, U"Select a Game Number", "the game list of the printout");
  session.send("1\r");
  WaitForText(session, U"Using Printer Port", "the printer port question");
  session.send(std::string(1, port) + "\r");
  WaitForText(session, U"[P] to Print", "the print confirmation");
  session.send("p");
  // A ready port shows no box, so the remaining answers would be typed into whatever screen comes
  // next.
  if (ready) return;
  WaitForText(session, U"PRINTER NOT RESPONDING", "the printer-not-ready box");
  session.send(" ");
  // The box has to be gone before the 0 is sent, so that the 0 answers the port question and not
  // the box.
  WaitUntilGone(session, U"PRINTER NOT RESPONDING", "the printer-not-ready box");
  session.send("0\r");
}

// A start of the golf log in `folder`, at its menu.
class AtMenu {
 public:
  // If the menu does not come, the constructor throws and ~AtMenu does not run; only the
  // destructor of session_ does.
  AtMenu(const ProgramLaunch& launch, const CapturedFrame& menu, const std::string& folder)
      : session_(launch.argv, launch.environment, folder, kRows, kCols) {
    WaitForMenu(session_, menu, launch, "the start");
  }
  // Asks the program to end and waits for it, so that in a loop such as MeasureSummary's one start
  // is over before the next begins.
  ~AtMenu() {
    session_.signal(SIGTERM);
    session_.waitForExit(3000);
  }
  PtySession& operator*() { return session_; }
  PtySession* operator->() { return &session_; }

 private:
  PtySession session_;
};

// Another program started and left to settle at the text it shows when ready.
class Settled {
 public:
  // For programs with no captured screen to compare with: readiness is judged by the launch's
  // readyText and then by the output coming to rest.
  Settled(const ProgramLaunch& launch, const std::string& folder, const char* what)
      : session_(launch.argv, launch.environment, folder, kRows, kCols) {
    WaitForText(session_, launch.readyText, what);
    Burst rest;
    session_.settle(50, rest);
  }
  PtySession& operator*() { return session_; }

 private:
  PtySession session_;
};

// All three programs stay open side by side. The idle count comes first, before any key is sent,
// so that no answer to a key falls into it.
MenuFigures MeasureAtMenu(const ProgramLaunch& cardlanLaunch, const OtherPrograms& others, const CapturedFrame& menu,
                          const SessionFolders& folders) {
  AtMenu cardlan(cardlanLaunch, menu, folders.records);
  Settled dialog(others.dialogMenu, folders.scratch, "dialog's menu");
  Settled whiptail(others.whiptailMenu, folders.scratch, "whiptail's menu");
  MenuFigures f;
  // Both programs are watched over the same three seconds, so a busy moment of the machine touches
  // both. The results are read in the order of the list: cardlan first, then dialog.
  const std::vector<WakeUps> idle = CountWakeUps({&*cardlan, &*dialog}, kIdleSeconds);
  f.cardlanIdle = idle[0];
  f.dialogIdle = idle[1];
  f.cardlanMoves = HighlightMoveBytes(*cardlan, kMoves, true);
  f.dialogMoves = HighlightMoveBytes(*dialog, kMoves, false);
  f.whiptailMoves = HighlightMoveBytes(*whiptail, kMoves, false);
  f.cardlanTicks = MeasureTicks(*cardlan, kTicks);
  return f;
}

// A digit and Backspace typed into the course form's name, and into dialog's and whiptail's
// text entry.
EditFigures MeasureEditing(const ProgramLaunch& cardlanLaunch, const OtherPrograms& others, const CapturedFrame& menu,
                           const SessionFolders& folders) {
  AtMenu cardlan(cardlanLaunch, menu, folders.records);
  cardlan->send("2");
  WaitForText(*cardlan, U"Course Name:", "the course form");
  Burst rest;
  cardlan->settle(50, rest);
  Settled dialog(others.dialogInput, folders.scratch, "dialog's text entry");
  Settled whiptail(others.whiptailInput, folders.scratch, "whiptail's text entry");
  // The three values fill EditFigures by position, so their order must stay that of its members:
  // cardlan, dialog, whiptail.
  return {MeasureEdits(*cardlan, kEdits), MeasureEdits(*dialog, kEdits), MeasureEdits(*whiptail, kEdits)};
}

// A process's peak memory never falls again, so each value needs a fresh start; a second visit to
// the summary in the same process would only repeat or raise the first.
std::vector<double> MeasureSummary(const ProgramLaunch& launch, const CapturedFrame& menu,
                                   const SessionFolders& folders) {
  std::vector<double> peaks;
  for (int i = 0; i < kSummaryStarts; ++i) {
    AtMenu cardlan(launch, menu, folders.records);
    cardlan->send("5");
    WaitForText(*cardlan, U"[ Hit any Key ]", "the summary");
    Burst rest;
    cardlan->settle(20, rest);
    peaks.push_back(static_cast<double>(ReadProcStatus(cardlan->pid()).peakKiB));
  }
  return peaks;
}

// Port 1 prints to a file; port 2 is a queue of a print spooler that is not running, so a
// print there loads the spooler library and finds the printer not ready.
PrintFigures MeasurePrint(const ProgramLaunch& cardlanLaunch, const CapturedFrame& menu, const SessionFolders& folders,
                          char port) {
  const std::string printed = folders.scratch + "/printed.txt";
  // A copy, so that the printer settings reach this start and not the other measurements.
  ProgramLaunch launch = cardlanLaunch;
  for (const std::string& setting :
       {"CARDLAN_LPT1=" + printed, "CARDLAN_LPT2=" + kQueue, "CUPS_SERVER=" + folders.scratch + "/no-spooler.sock"}) {
    launch.environment.push_back(setting);
  }
  // Both prints name the same path, and a file left from an earlier run would end the wait below
  // at once with the wrong size.
  std::filesystem::remove(printed);
  AtMenu cardlan(launch, menu, folders.records);
  PrintFirstGame(*cardlan, port, port == '1');
  WaitForMenu(*cardlan, menu, launch, "a print");
  PrintFigures f;
  // Read while the program still runs and before the wait for the file, so the figure is the state
  // right after the print.
  f.after = ReadProcStatus(cardlan->pid());
  // A print handed to another process may land a little after the menu is back.
  for (int wait = 0; wait < 100 && f.printedBytes == 0 && port == '1'; ++wait) {
    // With an error code file_size does not throw for a missing file but returns the largest value
    // of its type. That is set back to 0, or the loop would take it for a finished print. The wait
    // is at most 100 times 20 ms, about 2 seconds, and port 2 leaves printedBytes at 0.
    std::error_code error;
    f.printedBytes = std::filesystem::file_size(printed, error);
    if (error) f.printedBytes = 0;
    if (f.printedBytes == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return f;
}

WakeUps MeasureFormIdle(const ProgramLaunch& launch, const CapturedFrame& menu, const SessionFolders& folders) {
  AtMenu cardlan(launch, menu, folders.records);
  cardlan->send("2");
  WaitForText(*cardlan, U"Course Name:", "the course form");
  Burst rest;
  cardlan->settle(50, rest);
  // One session is given, so the list of results is read at its first entry.
  return CountWakeUps({&*cardlan}, kIdleSeconds)[0];
}

// The same captured menu is expected whichever folder is used, so the crowded folder must hold the
// same records as the plain one.
std::vector<double> MeasurePasses(const ProgramLaunch& launch, const CapturedFrame& menu, const std::string& folder) {
  AtMenu cardlan(launch, menu, folder);
  return LoopPasses(*cardlan, kRefusedKey, kRefusal, menu.screen, launch.masks, kLoopPasses);
}

}  // namespace

// The order of the calls is the order of the fields. A failed measurement leaves its own field
// empty and costs the others nothing.
SessionFigures MeasureSessions(const ProgramLaunch& cardlan, const OtherPrograms& others, const CapturedFrame& menu,
                               const SessionFolders& folders) {
  SessionFigures f;
  f.menu = Measured<MenuFigures>("the menu", [&] { return MeasureAtMenu(cardlan, others, menu, folders); });
  f.edits = Measured<EditFigures>("the form", [&] { return MeasureEditing(cardlan, others, menu, folders); });
  f.summaryPeaks = Measured<std::vector<double>>("the summary", [&] { return MeasureSummary(cardlan, menu, folders); });
  f.filePrint = Measured<PrintFigures>("a print to a file", [&] { return MeasurePrint(cardlan, menu, folders, '1'); });
  f.queuePrint =
      Measured<PrintFigures>("a print to a queue", [&] { return MeasurePrint(cardlan, menu, folders, '2'); });
  f.formIdle = Measured<WakeUps>("the form", [&] { return MeasureFormIdle(cardlan, menu, folders); });
  using Passes = std::vector<double>;
  // This and the next line differ only in the folder, so a gap between the two figures is the cost
  // of the other files in it.
  f.crowdedPasses = Measured<Passes>("the loop pass", [&] { return MeasurePasses(cardlan, menu, folders.crowded); });
  f.fewFilePasses = Measured<Passes>("the loop pass", [&] { return MeasurePasses(cardlan, menu, folders.records); });
  return f;
}

}  // namespace bench
