// The main screen: title, record counts, date and clock, and the ten choices with their
// highlight bar.
#pragma once

#include "platform/console.h"
#include "store/shell_state.h"

namespace shell {

inline constexpr int kMenuItems = 10;
inline constexpr int kQuitChoice = 10;

// Draws the menu from scratch, enables the clock tick (left enabled on return) and
// returns the golfer's choice, 1 to 10: 1-7 the items, 8 print, 9 handicap, 10 quit.
int MainMenu(platform::Console& con, const store::ShellState& state);

}  // namespace shell
