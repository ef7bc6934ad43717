/*
 * Works out which screen rows a shorter window shows, as plain arithmetic on row numbers that
 * start at 1; nothing here keeps state, and each new position is handed back as a result. For
 * output, ViewportTopForOutput tries the placement over blank rows first and falls back on
 * following the cursor. For input, ScrollForInput pages or scrolls within the clamped range, using
 * active(), which rests on the same test as the hint and the title.
 */
#include "platform/terminal/viewport.h"

#include <algorithm>
#include <string>

#include "platform/keys.h"

namespace platform {

int ClampViewportTop(int top, int screenRows, int windowRows) {
  // The floor of 1 keeps std::clamp's bounds in order when the window is at least as tall as the
  // screen.
  const int lastTop = std::max(1, screenRows - windowRows + 1);
  return std::clamp(top, 1, lastTop);
}

int ViewportFollowingCursor(int top, int cursorRow, int screenRows, int windowRows) {
  if (cursorRow < top) top = cursorRow;
  // With top 1, a 25-row window and the cursor on row 30, top becomes 6 and rows 6 to 30 show.
  if (cursorRow >= top + windowRows) top = cursorRow - windowRows + 1;
  return ClampViewportTop(top, screenRows, windowRows);
}

std::optional<int> ViewportTopOverBlankRows(const Viewport& view) {
  const int hidden = view.screenRows - view.windowRows;
  if (hidden <= 0) return 1;
  if (view.blankAbove + view.blankBelow < hidden) return std::nullopt;
  // Blank rows at the foot are left out first, the rest at the top: 43 rows in a window of 25 hide
  // 18, so with 10 blank below, top is 9.
  return 1 + std::max(0, hidden - view.blankBelow);
}

int ViewportTopForOutput(const Viewport& view, int cursorRow, bool cursorShown) {
  if (const auto top = ViewportTopOverBlankRows(view)) {
    if (!cursorShown || (cursorRow >= *top && cursorRow < *top + view.windowRows)) return *top;
  }
  return ViewportFollowingCursor(view.top, cursorRow, view.screenRows, view.windowRows);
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
  // With nothing to scroll to, a wheel turn still returns the viewport unchanged, so it counts as
  // taken.
  if (view.active()) scrolled.top = ViewportScrolledBy(view.top, rows, view.screenRows, view.windowRows);
  return scrolled;
}

ViewportHint ViewportHintOf(const Viewport& view) {
  if (view.screenRows <= view.windowRows) return {};
  const int rowsBelow = view.screenRows - (view.top + view.windowRows - 1);
  return {view.top - 1 > view.blankAbove, rowsBelow > view.blankBelow};
}

bool Viewport::active() const {
  const ViewportHint hint = ViewportHintOf(*this);
  return hint.above || hint.below;
}

std::string ViewportTitle(const Viewport& view) {
  const ViewportHint hint = ViewportHintOf(view);
  if (!hint.above && !hint.below) return {};
  const int top = view.top, screenRows = view.screenRows;
  const int last = std::min(screenRows, top + view.windowRows - 1);
  const char* keys = hint.above && hint.below ? "PgUp/PgDn" : hint.above ? "PgUp" : "PgDn";
  return "Rows " + std::to_string(top) + "-" + std::to_string(last) + " of " + std::to_string(screenRows) + ", " +
         keys + " for more";
}

}  // namespace platform
