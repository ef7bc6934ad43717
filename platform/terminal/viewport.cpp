#include "platform/terminal/viewport.h"

#include <algorithm>
#include <string>

#include "platform/keys.h"

namespace platform {

int ClampViewportTop(int top, int screenRows, int windowRows) {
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

std::optional<Viewport> ScrollForInput(const Viewport& view, const TerminalInput& input) {
  int rows = 0;
  if (input.kind == TerminalInput::WheelUp) {
    rows = -kWheelRows;
  } else if (input.kind == TerminalInput::WheelDown) {
    rows = kWheelRows;
  } else if (input.kind == TerminalInput::Key && view.active() && input.key == key::PgUp) {
    rows = -ViewportPageRows(view.windowRows);
  } else if (input.kind == TerminalInput::Key && view.active() && input.key == key::PgDn) {
    rows = ViewportPageRows(view.windowRows);
  } else {
    return std::nullopt;
  }
  Viewport scrolled = view;
  if (view.active()) scrolled.top = ViewportScrolledBy(view.top, rows, view.screenRows, view.windowRows);
  return scrolled;
}

ViewportHint ViewportHintOf(int top, int screenRows, int windowRows) {
  if (screenRows <= windowRows) return {};
  return {top > 1, top + windowRows - 1 < screenRows};
}

std::string ViewportTitle(int top, int screenRows, int windowRows) {
  const ViewportHint hint = ViewportHintOf(top, screenRows, windowRows);
  if (!hint.above && !hint.below) return {};
  const int last = std::min(screenRows, top + windowRows - 1);
  const char* keys = hint.above && hint.below ? "PgUp/PgDn" : hint.above ? "PgUp" : "PgDn";
  return "Rows " + std::to_string(top) + "-" + std::to_string(last) + " of " + std::to_string(screenRows) + ", " +
         keys + " for more";
}

}  // namespace platform
