// Menu choice P: one game's record and score card printed on LPT1 or LPT2.
#pragma once

#include <vector>

#include "platform/console.h"
#include "platform/printing/printers.h"
#include "store/records.h"
#include "store/shell_state.h"

namespace reports {

// The game chosen from the list is read from the game file and printed with the par of
// an unplayed nine cleared. No wait for the printer lasts longer than printerTimeLimitMs
// (shorter in tests).
void PrintRecord(platform::Console& con, const store::ShellState& state, const std::vector<store::GameListEntry>& list,
                 int printerTimeLimitMs = platform::kPrinterTimeLimitMs);

}  // namespace reports
