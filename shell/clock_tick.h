// The time of day in the main menu's date-and-time box, rewritten once a second while the
// menu waits.
#pragma once

#include "platform/console.h"

namespace shell {

// Where the menu and the tick write the time.
inline constexpr int kClockRow = 8;
inline constexpr int kClockColumn = 60;

// Writes ClockText at the clock's place in the current colour, padded to the longest
// time (10 characters) so an hour of nine characters leaves no letter of the one before.
void WriteClockText(platform::Console& con);

// The tick's handler: the time in black on white, a line end, and the cursor put back.
void ClockTick(platform::Console& con);

}  // namespace shell
