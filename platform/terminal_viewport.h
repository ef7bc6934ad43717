// Which rows of the screen a window shows when the screen (43 or 50 rows) is taller than
// the window: the first row shown, kept so that the cursor stays in view, and moved by
// PgUp/PgDn and the mouse wheel.
#pragma once

namespace platform {

// Every top row is clamped to 1 .. screenRows - windowRows + 1.
int ClampViewportTop(int top, int screenRows, int windowRows);
// The top row that shows `cursorRow`, moving as little as possible from `top`.
int ViewportFollowingCursor(int top, int cursorRow, int screenRows, int windowRows);
// The top row after scrolling by `rows` (negative: towards the first row).
int ViewportScrolledBy(int top, int rows, int screenRows, int windowRows);
// The rows one PgUp/PgDn moves: a window less one row, so one row stays for orientation.
int ViewportPageRows(int windowRows);

}  // namespace platform
