/*
 * Measures a running program by sending keys and watching the session's emulated screen, or by
 * sampling its kernel counters. Calls continue from the state the last one left: LoopPasses needs
 * the menu on the screen and brings it back after each pass, while HighlightMoveBytes leaves the
 * highlight where its moves took it.
 */
#include "session_figures.h"

#include <stdexcept>
#include <thread>

#include "proc_status.h"
#include "program_starts.h"

namespace bench {

namespace {

constexpr int kQuietMs = 40;
constexpr int kTickWaitMs = 1200;
const std::string kDown = "\x1bOB";  // Down as a terminal in keypad mode sends it

}  // namespace

WireCost HighlightMoveBytes(PtySession& session, int count, bool afterTick) {
  WireCost cost;
  for (int i = 0; i < count; ++i) {
    Burst tick, move;
    if (afterTick) session.nextBurst(kQuietMs, kTickWaitMs, tick);  // a program without ticks goes on
    // A copy, since the session's screen changes with the next read; FloorOf needs the cells
    // before and after the move.
    const VtScreen before = session.screen();
    session.send(kDown);
    if (!session.nextBurst(kQuietMs, 1000, move)) throw std::runtime_error("a Down move showed nothing");
    cost.add(move.bytes.size(), FloorOf(before, session.screen()));
  }
  return cost;
}

std::vector<WakeUps> CountWakeUps(const std::vector<const PtySession*>& sessions, double seconds) {
  std::vector<ProcStatus> before;
  // The first samples are all taken before one shared sleep, so several sessions cost the time of
  // one.
  for (const PtySession* s : sessions) before.push_back(ReadProcStatus(s->pid()));
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  std::vector<ProcStatus> after;
  for (const PtySession* s : sessions) after.push_back(ReadProcStatus(s->pid()));
  // The time is measured, not assumed: a sleep may last longer than asked.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<WakeUps> counted;
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    // A session already waited for has the id -1, which leaves its counters at -1 and ends the
    // count here.
    if (before[i].voluntarySwitches < 0 || after[i].voluntarySwitches < 0 || after[i].involuntarySwitches < 0) {
      throw std::runtime_error("cannot read a program's context switches");
    }
    counted.push_back({after[i].voluntarySwitches - before[i].voluntarySwitches,
                       after[i].involuntarySwitches - before[i].involuntarySwitches, elapsed});
  }
  return counted;
}

std::vector<double> LoopPasses(PtySession& session, char refusedKey, std::u32string_view refusalText,
                               const VtScreen& menu, const std::vector<CellMask>& masks, int count) {
  std::vector<double> ms;
  for (int i = 0; i < count; ++i) {
    session.send(std::string(1, refusedKey));
    WaitForText(session, refusalText, "the refusal box");
    Burst redraw;
    session.settle(5, redraw);  // the rest of the box, so the timing starts from a still screen
    const auto sent = Clock::now();
    session.send(" ");
    if (!session.readUntil([&](const VtScreen& s) { return s.sameAs(menu, masks); }, 3000, redraw)) {
      throw std::runtime_error("the menu did not come back whole after a refusal box");
    }
    // redraw also holds the rest of the box, but its last arrival is by now that of the menu.
    ms.push_back(Ms(redraw.last - sent));
  }
  return ms;
}

}  // namespace bench
