// Which rows of the screen a window shows when the screen (43 rows or more) is taller than
// the window: the first row shown, kept so that the cursor stays in view, and moved by
// PgUp/PgDn and the mouse wheel.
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
  // Some rows of the screen are out of the window.
  bool active() const { return screenRows > windowRows; }
  bool operator==(const Viewport&) const = default;
};

// Every top row is clamped to 1 .. screenRows - windowRows + 1.
int ClampViewportTop(int top, int screenRows, int windowRows);
// The top row that shows `cursorRow`, moving as little as possible from `top`.
int ViewportFollowingCursor(int top, int cursorRow, int screenRows, int windowRows);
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
ViewportHint ViewportHintOf(int top, int screenRows, int windowRows);
// The marker shown right of the screen's 80 columns on the window's first or last row.
inline constexpr const wchar_t* kMoreAboveMarker = L"\u25B2 PgUp";
inline constexpr const wchar_t* kMoreBelowMarker = L"\u25BC PgDn";
inline constexpr const wchar_t* kMoreAboveAsciiMarker = L"^ PgUp";
inline constexpr const wchar_t* kMoreBelowAsciiMarker = L"v PgDn";
// The window title where there is no room beside the screen: "Rows 1-25 of 43, PgDn for more".
std::string ViewportTitle(int top, int screenRows, int windowRows);

}  // namespace platform
