// What the painter asks of a terminal: a few calls, each one thing the terminal is told,
// so the decisions of what to repaint, where the cursor goes and how it looks can be
// tested against a double that records them. Rows and columns count from 0 in the window.
// Everything told reaches the terminal at the flush, in one piece.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace platform {

enum class CursorShape {
  TerminalDefault,  // the terminal's own shape, as it was before the program started
  Block,
  Underline,
};

struct WindowSize {
  int rows = 0;
  int cols = 0;
  bool operator==(const WindowSize&) const = default;
};

// What a terminal can be told besides its cells; a call it cannot take is not made.
struct TerminalAbilities {
  bool cursorShape = false;  // the cursor can be given a block or an underline shape
  bool mouse = false;        // the terminal can report the mouse wheel
  bool title = false;        // the window title can be set
  bool unicode = true;       // characters outside ASCII can be shown (the viewport markers)
};

class TerminalOutput {
 public:
  virtual ~TerminalOutput() = default;

  // Every cell of the window blank.
  virtual void clear() = 0;
  // Screen cells (CP437 characters with their attributes) from `col` on.
  virtual void writeCells(int row, int col, std::span<const Cell> cells) = 0;
  // Text of the front end's own (a notice, a marker) in the terminal's default colours.
  virtual void writeText(int row, int col, std::wstring_view text) = 0;
  // The cells from `col` to the row's end blank.
  virtual void clearToRowEnd(int row, int col) = 0;
  virtual void moveCursor(int row, int col) = 0;
  virtual void showCursor(bool visible) = 0;
  virtual void setCursorShape(CursorShape shape) = 0;
  virtual void setMouseReporting(bool on) = 0;
  virtual void setTitle(const std::string& title) = 0;
  // The terminal keeps the title it has, for restoreTitle to put back (where it can;
  // elsewhere restoreTitle clears the title).
  virtual void saveTitle() = 0;
  virtual void restoreTitle() = 0;
  // Sends what the calls since the last flush changed.
  virtual void flush() = 0;
};

}  // namespace platform
