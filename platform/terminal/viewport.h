// Which rows of the screen a window shows when the screen is taller than the window (a
// 25-row screen in a 24-row window, a 43-row list in a 25-row one): the first row shown,
// chosen so that only blank rows are left out where that can be, else so that the cursor
// stays in view, and moved by PgUp/PgDn and the mouse wheel.
#pragma once

#include <optional>
#include <string>

#include "platform/terminal/keys.h"

namespace platform {

// The rows one turn of the mouse wheel scrolls.
inline constexpr int kWheelRows = 3;

struct Viewport {
  int top = 1;  // the first screen row shown
  int screenRows = 25;
  int windowRows = 25;
  // The rows at the screen's top and at its foot that show nothing (blank characters in
  // any colour): left out of the window, they hide nothing.
  int blankAbove = 0;
  int blankBelow = 0;
  // Rows that show something are out of the window.
  bool active() const;
  bool operator==(const Viewport&) const = default;
};

// Every top row is clamped to 1 .. screenRows - windowRows + 1.
int ClampViewportTop(int top, int screenRows, int windowRows);
// The top row that shows `cursorRow`, moving as little as possible from `top`.
int ViewportFollowingCursor(int top, int cursorRow, int screenRows, int windowRows);
// The first top row that leaves out blank rows only, when there is one.
std::optional<int> ViewportTopOverBlankRows(const Viewport& view);
// Where the window goes when the program has written or moved the cursor: over blank rows
// only where the shown cursor stays in view that way (a hidden one does not count), else
// following the cursor.
int ViewportTopForOutput(const Viewport& view, int cursorRow, bool cursorShown);
// The top row after scrolling by `rows` (negative: towards the first row).
int ViewportScrolledBy(int top, int rows, int screenRows, int windowRows);
// The rows one PgUp/PgDn moves: a window less one row, so one row stays for orientation.
int ViewportPageRows(int windowRows);
// What PgUp, PgDn and the wheel do to the viewport: the viewport after the input, when
// the viewport takes it (the wheel always, PgUp and PgDn while rows are out of the
// window); nullopt when the input is the program's.
std::optional<Viewport> ScrollForInput(const Viewport& view, const TerminalInput& input);

// What a window shorter than the screen tells the golfer: whether rows lie above or below
// the ones shown, and how to reach them (beside the screen, or in the window title).
struct ViewportHint {
  bool above = false;
  bool below = false;
  bool operator==(const ViewportHint&) const = default;
};
ViewportHint ViewportHintOf(const Viewport& view);
// The marker shown right of the screen's 80 columns on the window's first or last row.
inline constexpr const wchar_t* kMoreAboveMarker = L"\u25B2 PgUp";
inline constexpr const wchar_t* kMoreBelowMarker = L"\u25BC PgDn";
inline constexpr const wchar_t* kMoreAboveAsciiMarker = L"^ PgUp";
inline constexpr const wchar_t* kMoreBelowAsciiMarker = L"v PgDn";
// The window title where there is no room beside the screen: "Rows 1-25 of 43, PgDn for more";
// empty when nothing is out of the window.
std::string ViewportTitle(const Viewport& view);

}  // namespace platform
