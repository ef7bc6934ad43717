// What the shell does with a menu choice: refuse it when the record counts forbid it, or
// stop the clock tick and run its screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "store/shell_state.h"

namespace shell {

struct RefusalLine {
  int row;
  std::string text;  // centred as stored, trailing blanks included
};

// A bright white on red box with a shadow, drawn over the menu.
struct Refusal {
  int top, left, bottom, right;
  std::vector<RefusalLine> lines;
};

// The refusal of a choice (1 to 9) under the current counts, if it is refused.
std::optional<Refusal> RefusalFor(int choice, const store::ShellState& state);

// Shows the refusal and waits for any key, the clock still ticking behind the box.
void ShowRefusal(platform::Console& con, const Refusal& refusal);

// Stops the clock tick and runs the screen of an allowed choice (1 to 9).
void RunChosenScreen(platform::Console& con, store::ShellState& state, int choice);

}  // namespace shell
