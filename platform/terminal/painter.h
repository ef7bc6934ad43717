// What the terminal is told to show of the screen, decided here and sent through a
// TerminalOutput: the rows that changed (all of them after a change of mode or window),
// the cursor's place, visibility and shape, the viewport of a screen taller than the
// window with its hint, the mouse reporting that scrolls it, and the notice of a window
// too small for the screen.
#pragma once

#include <string>
#include <utility>

#include "platform/screen.h"
#include "platform/terminal/output.h"
#include "platform/terminal/viewport.h"

namespace platform {

// The window the screen needs; a smaller one shows a notice instead. A 25-row screen in
// it leaves out a blank row, or follows the cursor.
inline constexpr WindowSize kNeededWindow = {24, kColumns};
// The window that shows a 25-row screen whole, asked of a terminal smaller than needed.
inline constexpr WindowSize kFullWindow = {25, kColumns};

class TerminalPainter {
 public:
  TerminalPainter(TerminalOutput& output, TerminalAbilities abilities, WindowSize window, const Screen& screen);

  // Shows the screen as it is now; its damage is then cleared.
  void present(Screen& screen);
  // The window has a new size (or the terminal was taken back): everything is sent again.
  void windowResized(WindowSize window);
  // Rows a viewport key or the wheel moved the window to, shown at the next present.
  void scrollTo(int top);
  // The rows the window shows of the screen.
  Viewport viewport(const Screen& screen) const;
  bool windowLargeEnough() const;
  // The window's title while the program runs (in the locale's character set); empty
  // leaves the terminal's own.
  void setTitle(std::string title) { programTitle_ = std::move(title); }
  // Gives back the cursor's shape, the mouse and the title as the terminal had them.
  void leave();

 private:
  void showSizeNotice();
  void followCursor(const Screen& screen);
  void paintRow(const Screen& screen, int screenRow, int windowRow);
  void paintViewportHint(const Screen& screen);
  void sendTitle(const std::string& viewportHint);
  void placeCursor(const Screen& screen);
  void showCursor(bool visible);
  void sendCursorShape();
  void updateMouseReporting(const Screen& screen);

  TerminalOutput& output_;
  TerminalAbilities abilities_;
  WindowSize window_;
  int top_ = 1;  // first screen row shown in the window
  bool repaintAll_ = true;
  unsigned generation_ = 0;
  bool noticeShown_ = false;
  int lastCursorRow_ = 0;
  int lastCursorCol_ = 0;
  int cursorVisibility_ = -1;  // as last sent: 0 hidden, 1 shown, -1 not known
  CursorShape wantedShape_ = CursorShape::TerminalDefault;
  CursorShape sentShape_ = CursorShape::TerminalDefault;
  std::string programTitle_;
  std::string titleSent_;
  bool titleSaved_ = false;  // the terminal keeps the title it had, to be put back
  bool mouseReporting_ = false;
};

}  // namespace platform
