// The main screen: title, record counts, date and clock, and the ten choices with their
// highlight bar.
#pragma once

#include "platform/console.h"
#include "shell/menu_table.h"
#include "store/shell_state.h"

namespace shell {

// Draws the menu from scratch, enables the clock tick (left enabled on return) and
// returns the golfer's choice.
MenuChoice MainMenu(platform::Console& con, const store::ShellState& state);

}  // namespace shell
