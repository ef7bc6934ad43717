// The main menu's choices, one row each: the key that makes it, its line on the menu,
// what refuses it, and the screen it runs.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/console.h"
#include "shell/refusals.h"
#include "store/shell_state.h"

namespace shell {

enum class MenuChoice {
  AddGame,
  AddCourse,
  ReviewByCourse,
  ReviewByScore,
  Summary,
  DeleteGame,
  DeleteCourse,
  Print,
  Handicap,
  Quit  // the last
};

// A screen reads the state and changes only files; the next pass rereads them.
using Screen = void (*)(platform::Console& con, const store::ShellState& state);

struct MenuEntry {
  MenuChoice choice;
  char key;                              // makes the choice at once; a letter in either case
  std::string_view label;                // its line on the menu
  std::array<RefusalCheck, 2> refusals;  // checked in order; unused ones are null
  Screen screen;                         // null for quitting
};

// The rows in menu order, top to bottom, one per MenuChoice in its order.
std::span<const MenuEntry> MenuEntries();

// The first refusal of the choice under the current state, if it is refused.
std::optional<Refusal> RefusalFor(MenuChoice choice, const store::ShellState& state);

// Stops the clock tick and runs the choice's screen.
void RunChosenScreen(platform::Console& con, const store::ShellState& state, MenuChoice choice);

}  // namespace shell
