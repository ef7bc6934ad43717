/*
 * Captures a program's first frame from a start left to settle, then times further starts by the
 * moment their emulated screen equals it. CaptureFrame must therefore come first: its screen is
 * the goal given to TimeToFrame. Each start is a session of its own, ended by quit keys or by the
 * session's destructor.
 */
#include "program_starts.h"

#include <stdexcept>

#include "proc_status.h"

namespace bench {

namespace {

constexpr int kSettleMs = 300;
constexpr int kStartLimitMs = 5000;

// The shortest beginning of `bytes` after which the terminal shows `expected`.
std::string CompletingPrefix(const std::string& bytes, const VtScreen& expected, const std::vector<CellMask>& masks) {
  // Replays the output byte by byte on a blank screen, because the session compares only after
  // whole reads, and a read may hold bytes past the complete frame.
  VtScreen screen(kRows, kCols);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    screen.feed(std::string_view(bytes).substr(n, 1));
    if (screen.sameAs(expected, masks)) return bytes.substr(0, n + 1);
  }
  return bytes;
}

}  // namespace

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void WaitForText(PtySession& session, std::u32string_view text, const char* what, int limitMs) {
  Burst burst;
  if (!session.readUntil([&](const VtScreen& s) { return s.contains(text); }, limitMs, burst)) {
    throw std::runtime_error(std::string("the terminal did not show ") + what + "; it shows:\n" +
                             session.screen().text());
  }
}

void EndSession(PtySession& session, const ProgramLaunch& launch) {
  if (launch.quitKeys.empty()) return;  // the session's end kills it
  session.send(launch.quitKeys);
  session.waitForExit(3000);
}

CapturedFrame CaptureFrame(const ProgramLaunch& launch, const std::string& folder) {
  PtySession session(launch.argv, launch.environment, folder, kRows, kCols);
  Burst output;
  if (!session.readUntil([&](const VtScreen& s) { return s.contains(launch.readyText); }, kStartLimitMs, output)) {
    throw std::runtime_error(launch.argv[0] + " did not show its first frame");
  }
  session.settle(kSettleMs, output);
  CapturedFrame frame;
  frame.screen = session.screen();
  frame.bytes = CompletingPrefix(output.bytes, frame.screen, launch.masks);
  EndSession(session, launch);
  return frame;
}

StartResult TimeToFrame(const ProgramLaunch& launch, const std::string& folder, const VtScreen& expected) {
  PtySession session(launch.argv, launch.environment, folder, kRows, kCols);
  Burst frame;
  if (!session.readUntil([&](const VtScreen& s) { return s.sameAs(expected, launch.masks); }, kStartLimitMs, frame)) {
    throw std::runtime_error(launch.argv[0] + " did not show the same first frame as its settled start");
  }
  // The memory is read before EndSession, while the process still exists. The time ends at the
  // arrival of the last read, so comparing the screens after it is not counted.
  const StartResult result = {Ms(frame.last - session.started()),
                              static_cast<double>(ReadProcStatus(session.pid()).peakKiB)};
  EndSession(session, launch);
  return result;
}

}  // namespace bench
