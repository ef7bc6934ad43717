// What a key or a clock tick costs on the wire, beside the least the terminal had to be
// sent for it: the cells that changed on the emulated terminal, each run reached from
// where the terminal's cursor was (a step back of one byte, or an absolute move), and the
// shown cursor put back; "with colour" adds each run's colours as set from nothing.
#pragma once

#include <string>
#include <vector>

#include "pty_session.h"
#include "vt_screen.h"

namespace bench {

struct ChangeFloor {
  int plain = 0;
  int withColour = 0;
  int cells = 0;  // that changed
};

ChangeFloor FloorOf(const VtScreen& before, const VtScreen& after);

struct WireCost {
  std::vector<double> bytes;
  std::vector<double> floor;
  std::vector<double> floorWithColour;
  std::vector<double> cells;
  void add(std::size_t sent, const ChangeFloor& least);
};

// Typing a digit and then Backspace, `rounds` times, in a session waiting at a text entry.
struct EditCosts {
  WireCost digit;
  WireCost backspace;
};
EditCosts MeasureEdits(PtySession& session, int rounds);

// The next `count` clock ticks of a session left alone.
WireCost MeasureTicks(PtySession& session, int count);

}  // namespace bench
