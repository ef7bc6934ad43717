#include "platform/terminal/painter.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr int kBlockFromScanLine = 5;  // a cursor starting at or above this line is a block

bool RowBlank(const Screen& screen, int row) {
  for (const Cell& cell : screen.rowCells(row)) {
    if (cell.ch != ' ' && cell.ch != 0 && cell.ch != 0xFF) return false;
  }
  return true;
}

// Blank rows from `first` on, in steps of `step`, counted up to `most`.
int BlankRunFrom(const Screen& screen, int first, int step, int most) {
  int count = 0;
  while (count < most && RowBlank(screen, first + step * count)) ++count;
  return count;
}

// Sentences broken at blanks into lines of `width` (a word longer than that is cut).
std::vector<std::wstring> Wrapped(std::initializer_list<std::wstring> sentences, std::size_t width) {
  std::vector<std::wstring> lines;
  for (const std::wstring& sentence : sentences) {
    std::wistringstream words(sentence);
    bool first = true;
    for (std::wstring word; words >> word; first = false) {
      word = word.substr(0, width);
      if (!first && lines.back().size() + 1 + word.size() <= width) {
        lines.back() += L" " + word;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

// The notice in the first of its forms that fits the window, else the shortest one cut
// to the window's rows.
std::vector<std::wstring> SizeNoticeLines(WindowSize window) {
  const std::wstring needed = std::to_wstring(kNeededWindow.cols) + L"x" + std::to_wstring(kNeededWindow.rows);
  const std::wstring now = std::to_wstring(window.cols) + L"x" + std::to_wstring(window.rows);
  const auto width = static_cast<std::size_t>(std::max(1, window.cols));
  const auto rows = static_cast<std::size_t>(std::max(0, window.rows));
  const std::wstring enlarge = L"Please enlarge the window to " + needed;
  const std::wstring quit = L"or press Ctrl+C to quit";
  std::vector<std::wstring> lines = Wrapped({enlarge, L"(it is " + now + L" now)", quit}, width);
  if (lines.size() > rows) lines = Wrapped({enlarge, quit}, width);
  if (lines.size() > rows) lines = Wrapped({L"Needs " + needed, L"Ctrl+C quits"}, width);
  if (lines.size() > rows) lines.resize(rows);
  return lines;
}

}  // namespace

TerminalPainter::TerminalPainter(TerminalOutput& output, TerminalAbilities abilities, WindowSize window,
                                 const Screen& screen)
    : output_(output), abilities_(abilities), window_(window), generation_(screen.modeGeneration()) {}

bool TerminalPainter::windowLargeEnough() const {
  return window_.rows >= kNeededWindow.rows && window_.cols >= kNeededWindow.cols;
}

// Only as many blank rows are counted as the window leaves out.
Viewport TerminalPainter::viewport(const Screen& screen) const {
  Viewport view{top_, screen.rows(), window_.rows};
  const int hidden = screen.rows() - window_.rows;
  if (hidden <= 0) return view;
  view.blankAbove = BlankRunFrom(screen, 1, 1, hidden);
  view.blankBelow = BlankRunFrom(screen, screen.rows(), -1, hidden);
  return view;
}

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
  const std::vector<std::wstring> lines = SizeNoticeLines(window_);
  const int firstRow = std::max(0, (window_.rows - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int length = static_cast<int>(lines[i].size());
    output_.writeText(firstRow + static_cast<int>(i), std::max(0, (window_.cols - length) / 2), lines[i]);
  }
  showCursor(false);
  sendTitle({});
}

// The window moves with the program's output; a PgUp/PgDn of the user's stays until the
// program writes or moves the cursor again.
void TerminalPainter::followCursor(const Screen& screen) {
  const bool moved = screen.cursorRow() != lastCursorRow_ || screen.cursorCol() != lastCursorCol_;
  Viewport view = viewport(screen);
  view.top = ClampViewportTop(top_, screen.rows(), window_.rows);
  int top = view.top;
  if (moved || screen.anyDamage()) top = ViewportTopForOutput(view, screen.cursorRow(), screen.cursorVisible());
  lastCursorRow_ = screen.cursorRow();
  lastCursorCol_ = screen.cursorCol();
  scrollTo(top);
}

void TerminalPainter::paintRow(const Screen& screen, int screenRow, int windowRow) {
  output_.writeCells(windowRow - 1, 0, screen.rowCells(screenRow));
}

// Where the window is shorter than the screen: a marker right of the screen's columns on
// the first and last rows shown, or the window title when there is no room for it.
void TerminalPainter::paintViewportHint(const Screen& screen) {
  const Viewport view = viewport(screen);
  const ViewportHint hint = ViewportHintOf(view);
  if (window_.cols > kColumns) {
    const auto room = static_cast<std::size_t>(window_.cols - kColumns);
    const std::wstring_view above = abilities_.unicode ? kMoreAboveMarker : kMoreAboveAsciiMarker;
    const std::wstring_view below = abilities_.unicode ? kMoreBelowMarker : kMoreBelowAsciiMarker;
    output_.clearToRowEnd(0, kColumns);
    if (hint.above) output_.writeText(0, kColumns, above.substr(0, room));
    output_.clearToRowEnd(window_.rows - 1, kColumns);
    if (hint.below) output_.writeText(window_.rows - 1, kColumns, below.substr(0, room));
    sendTitle({});
    return;
  }
  sendTitle(ViewportTitle(view));
}

// The program's title, and after it what the viewport has to say.
void TerminalPainter::sendTitle(const std::string& viewportHint) {
  if (!abilities_.title) return;
  std::string title = programTitle_;
  if (!viewportHint.empty()) title += (title.empty() ? "" : " - ") + viewportHint;
  if (title == titleSent_) return;
  titleSent_ = title;
  if (title.empty()) {
    output_.restoreTitle();
    titleSaved_ = false;
    return;
  }
  if (!titleSaved_) output_.saveTitle();
  titleSaved_ = true;
  output_.setTitle(title);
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
  if (titleSaved_) output_.restoreTitle();
  titleSaved_ = false;
  titleSent_.clear();
  cursorVisibility_ = -1;  // the terminal shows its cursor while it is given back
}

}  // namespace platform
