/*
 * Works out top rows by arithmetic alone; both ways of moving end in the same clamp.
 */
#include "platform/terminal_viewport.h"

#include <algorithm>

namespace platform {

int ClampViewportTop(int top, int screenRows, int windowRows) {
  // 50 rows in a window of 25 end at top 26; a taller window gives 1, keeping clamp's bounds in
  // order.
  const int lastTop = std::max(1, screenRows - windowRows + 1);
  return std::clamp(top, 1, lastTop);
}

int ViewportFollowingCursor(int top, int cursorRow, int screenRows, int windowRows) {
  if (cursorRow < top) top = cursorRow;
  if (cursorRow >= top + windowRows) top = cursorRow - windowRows + 1;
  return ClampViewportTop(top, screenRows, windowRows);
}

int ViewportScrolledBy(int top, int rows, int screenRows, int windowRows) {
  return ClampViewportTop(top + rows, screenRows, windowRows);
}

int ViewportPageRows(int windowRows) { return std::max(1, windowRows - 1); }

}  // namespace platform
