// The machine's services to a program on a terminal: the keyboard's lock flags, the time
// of day and a steady clock.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace platform {

// Switches Caps, Num and Scroll Lock off on a Linux virtual console; elsewhere the
// terminal keeps them and nothing is done.
void KeyLocksOff();
ClockReading WallClockNow();
// Milliseconds of a steady clock, for elapsed time across midnight.
std::int64_t SteadyClockMs();

}  // namespace platform
