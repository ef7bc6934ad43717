// Starting a program in the pseudo-terminal and timing its first full frame: the frame is
// complete when the emulated terminal shows the same cells as a start that was left to
// settle, so a clock tick or a slow tail is neither counted in nor cut off.
#pragma once

#include <string>
#include <vector>

#include "pty_session.h"
#include "vt_screen.h"

namespace bench {

constexpr int kRows = 25;
constexpr int kCols = 80;

struct ProgramLaunch {
  std::vector<std::string> argv;
  std::vector<std::string> environment;
  std::u32string readyText;     // drawn by the frame: the settled start waits for it
  std::vector<CellMask> masks;  // cells that differ from start to start (the clock)
  std::string quitKeys;         // end it cleanly with these; empty: it is killed
};

struct CapturedFrame {
  VtScreen screen{kRows, kCols};
  std::string bytes;  // the output up to the first moment the frame stood complete
};

// A start left to settle: the frame the timed starts must reach, and its bytes.
CapturedFrame CaptureFrame(const ProgramLaunch& launch, const std::string& folder);

struct StartResult {
  double ms = 0;       // from the start until the terminal showed the frame
  double peakKiB = 0;  // the program's peak memory then
};

StartResult TimeToFrame(const ProgramLaunch& launch, const std::string& folder, const VtScreen& expected);

// Waits until the session's terminal shows `text`; throws, naming `what`, on a time-out.
void WaitForText(PtySession& session, std::u32string_view text, const char* what, int limitMs = 3000);

// Ends a session with its quit keys, or kills it.
void EndSession(PtySession& session, const ProgramLaunch& launch);

double Ms(Clock::duration d);

}  // namespace bench
