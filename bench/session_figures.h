// Figures taken from a program left running at its menu: the bytes of a highlight move,
// its wake-ups while idle, and the time of a main-loop pass.
#pragma once

#include <vector>

#include "pty_session.h"
#include "vt_screen.h"
#include "wire_costs.h"

namespace bench {

// The bytes sent for each of `count` Down moves, beside the changed cells' floor. With
// afterTick each move follows a clock tick at once, so that the next tick is far off.
WireCost HighlightMoveBytes(PtySession& session, int count, bool afterTick);

struct WakeUps {
  long count = 0;      // voluntary context switches: one for each wake-up
  long preempted = 0;  // involuntary ones, shown beside
  double seconds = 0;
  double perSecond() const { return static_cast<double>(count) / seconds; }
};

// Each session's wake-ups, counted over the same `seconds` for all of them.
std::vector<WakeUps> CountWakeUps(const std::vector<const PtySession*>& sessions, double seconds);

// Milliseconds from the key that dismisses a refusal box (opened with `refusedKey`, showing
// `refusalText`) until the terminal shows `menu` again: one pass of the main loop and its
// drawing, `count` times.
std::vector<double> LoopPasses(PtySession& session, char refusedKey, std::u32string_view refusalText,
                               const VtScreen& menu, const std::vector<CellMask>& masks, int count);

}  // namespace bench
