#include "platform/terminal/painter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {

namespace {

constexpr int kBlockFromScanLine = 5;  // a cursor starting at or above this line is a block

}  // namespace

TerminalPainter::TerminalPainter(TerminalOutput& output, TerminalAbilities abilities, WindowSize window,
                                 const Screen& screen)
    : output_(output), abilities_(abilities), window_(window), generation_(screen.modeGeneration()) {}

bool TerminalPainter::windowLargeEnough() const {
  return window_.rows >= kNeededWindow.rows && window_.cols >= kNeededWindow.cols;
}

Viewport TerminalPainter::viewport(const Screen& screen) const { return {top_, screen.rows(), window_.rows}; }

void TerminalPainter::windowResized(WindowSize window) {
  window_ = window;
  noticeShown_ = false;
  repaintAll_ = true;
}

void TerminalPainter::scrollTo(int top) {
  if (top == top_) return;
  top_ = top;
  repaintAll_ = true;
}

void TerminalPainter::present(Screen& screen) {
  if (!windowLargeEnough()) {
    showSizeNotice();
    output_.flush();
    return;
  }
  if (noticeShown_) {
    noticeShown_ = false;
    repaintAll_ = true;
  }
  if (screen.modeGeneration() != generation_) {
    generation_ = screen.modeGeneration();
    repaintAll_ = true;
  }
  updateMouseReporting(screen);
  followCursor(screen);
  if (repaintAll_) output_.clear();
  const int shownRows = std::min(screen.rows(), window_.rows);
  for (int w = 1; w <= shownRows; ++w) {
    const int row = top_ + w - 1;
    if (repaintAll_ || screen.rowDamaged(row)) paintRow(screen, row, w);
  }
  screen.clearDamage();
  repaintAll_ = false;
  paintViewportHint(screen);
  placeCursor(screen);
  sendCursorShape();
  output_.flush();
}

void TerminalPainter::showSizeNotice() {
  if (noticeShown_) return;
  noticeShown_ = true;
  output_.clear();
  const std::wstring lines[] = {
      L"Please enlarge the window to " + std::to_wstring(kNeededWindow.cols) + L"x" +
          std::to_wstring(kNeededWindow.rows),
      L"(it is " + std::to_wstring(window_.cols) + L"x" + std::to_wstring(window_.rows) + L" now)"};
  const int firstRow = std::max(0, window_.rows / 2 - 1);
  for (int i = 0; i < 2 && firstRow + i < window_.rows; ++i) {
    const std::wstring_view line = lines[i];
    const int length = std::min(static_cast<int>(line.size()), window_.cols);
    output_.writeText(firstRow + i, std::max(0, (window_.cols - length) / 2),
                      line.substr(0, static_cast<std::size_t>(std::max(0, length))));
  }
  showCursor(false);
}

// The window moves with the program's output; a PgUp/PgDn of the user's stays until the
// program writes or moves the cursor again.
void TerminalPainter::followCursor(const Screen& screen) {
  const bool moved = screen.cursorRow() != lastCursorRow_ || screen.cursorCol() != lastCursorCol_;
  int top = ClampViewportTop(top_, screen.rows(), window_.rows);
  if (moved || screen.anyDamage()) top = ViewportFollowingCursor(top, screen.cursorRow(), screen.rows(), window_.rows);
  lastCursorRow_ = screen.cursorRow();
  lastCursorCol_ = screen.cursorCol();
  scrollTo(top);
}

void TerminalPainter::paintRow(const Screen& screen, int screenRow, int windowRow) {
  std::array<Cell, kColumns> cells;
  for (int col = 1; col <= kColumns; ++col) cells[static_cast<std::size_t>(col - 1)] = screen.cell(screenRow, col);
  output_.writeCells(windowRow - 1, 0, cells);
}

// Where the window is shorter than the screen: a marker right of the screen's columns on
// the first and last rows shown, or the window title when there is no room for it.
void TerminalPainter::paintViewportHint(const Screen& screen) {
  const ViewportHint hint = ViewportHintOf(top_, screen.rows(), window_.rows);
  if (window_.cols > kColumns) {
    const auto room = static_cast<std::size_t>(window_.cols - kColumns);
    const std::wstring_view above = abilities_.unicode ? kMoreAboveMarker : kMoreAboveAsciiMarker;
    const std::wstring_view below = abilities_.unicode ? kMoreBelowMarker : kMoreBelowAsciiMarker;
    output_.clearToRowEnd(0, kColumns);
    if (hint.above) output_.writeText(0, kColumns, above.substr(0, room));
    output_.clearToRowEnd(window_.rows - 1, kColumns);
    if (hint.below) output_.writeText(window_.rows - 1, kColumns, below.substr(0, room));
    return;
  }
  if (!abilities_.title) return;
  const std::string title = ViewportTitle(top_, screen.rows(), window_.rows);
  if (title == titleSent_) return;
  output_.setTitle(title);
  titleSent_ = title;
}

void TerminalPainter::placeCursor(const Screen& screen) {
  const int shownRows = std::min(screen.rows(), window_.rows);
  const bool inView = screen.cursorRow() >= top_ && screen.cursorRow() < top_ + shownRows;
  if (inView) output_.moveCursor(screen.cursorRow() - top_, screen.cursorCol() - 1);
  showCursor(screen.cursorVisible() && inView);
  wantedShape_ = screen.cursorStartLine() <= kBlockFromScanLine ? CursorShape::Block : CursorShape::Underline;
}

void TerminalPainter::showCursor(bool visible) {
  const int visibility = visible ? 1 : 0;
  if (visibility == cursorVisibility_) return;
  output_.showCursor(visible);
  cursorVisibility_ = visibility;
}

// The shape goes with the update that shows the cursor, and only to a terminal that takes
// it.
void TerminalPainter::sendCursorShape() {
  if (!abilities_.cursorShape || cursorVisibility_ != 1 || wantedShape_ == sentShape_) return;
  output_.setCursorShape(wantedShape_);
  sentShape_ = wantedShape_;
}

void TerminalPainter::updateMouseReporting(const Screen& screen) {
  // Reported only while there is something to scroll, so the terminal's own text
  // selection works everywhere else.
  const bool wanted = abilities_.mouse && viewport(screen).active();
  if (wanted == mouseReporting_) return;
  output_.setMouseReporting(wanted);
  mouseReporting_ = wanted;
}

void TerminalPainter::leave() {
  if (sentShape_ != CursorShape::TerminalDefault) output_.setCursorShape(CursorShape::TerminalDefault);
  sentShape_ = CursorShape::TerminalDefault;
  if (mouseReporting_) output_.setMouseReporting(false);
  mouseReporting_ = false;
  if (!titleSent_.empty()) output_.setTitle("");
  titleSent_.clear();
  cursorVisibility_ = -1;  // the terminal shows its cursor while it is given back
}

}  // namespace platform
