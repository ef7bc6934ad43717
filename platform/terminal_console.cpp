#include "platform/terminal_console.h"

#include <fcntl.h>
#include <langinfo.h>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <thread>

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_snapshot.h"
#include "platform/terminal_viewport.h"

namespace platform {

namespace {

// Terminals send the cursor keys in either of their two modes whatever the terminfo entry
// says (an emulator that ignores keypad-transmit mode, a TERM that does not match), so
// both forms are known besides the entry's own.
void DefineCommonKeySequences() {
  struct Sequence {
    const char* text;
    int code;
  };
  static constexpr Sequence kSequences[] = {
      {"\033[A", KEY_UP},    {"\033[B", KEY_DOWN},  {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
      {"\033OA", KEY_UP},    {"\033OB", KEY_DOWN},  {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT},
      {"\033[H", KEY_HOME},  {"\033[F", KEY_END},   {"\033OH", KEY_HOME},  {"\033OF", KEY_END},
      {"\033[1~", KEY_HOME}, {"\033[4~", KEY_END},  {"\033[2~", KEY_IC},   {"\033[3~", KEY_DC},
      {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE}, {"\033OP", KEY_F(1)}, {"\033OQ", KEY_F(2)},
      {"\033OR", KEY_F(3)},  {"\033OS", KEY_F(4)},
  };
  for (const Sequence& s : kSequences) {
    if (key_defined(s.text) == 0) define_key(s.text, s.code);
  }
}

constexpr int kNeededRows = 25;
constexpr int kWheelRows = 3;
// Longest single wait for input, so a quit signal is seen promptly.
constexpr int kWaitSliceMs = 100;
constexpr int kEscDelayMs = 25;
constexpr int kShapeBlock = 2;
constexpr int kShapeUnderline = 4;
constexpr int kBlockFromScanLine = 5;  // a cursor starting at or above this line is a block

volatile std::sig_atomic_t gQuitSignal = 0;
extern "C" void OnQuitSignal(int signal) { gQuitSignal = signal; }

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gSavedActions[std::size(kQuitSignals)];

TerminalConsole* gActive = nullptr;
extern "C" void RestoreActiveAtExit() {
  if (gActive != nullptr) gActive->restore();
}

void CatchQuitSignals() {
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a signal ends the wait for input at once.
  sigset_t quitSignals;
  sigemptyset(&quitSignals);
  for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
    sigaction(kQuitSignals[i], &action, &gSavedActions[i]);
    sigaddset(&quitSignals, kQuitSignals[i]);
  }
  // A signal blocked by whoever started the program would never end it.
  sigprocmask(SIG_UNBLOCK, &quitSignals, nullptr);
}

void ReleaseQuitSignals() {
  for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
    sigaction(kQuitSignals[i], &gSavedActions[i], nullptr);
  }
}

// Box characters need a UTF-8 locale; without one set (a bare CI shell) take C.UTF-8,
// which every glibc system has.
void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::string TerminfoString(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

void WriteRaw(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

// The input side is gone (hang-up, closed pty): no key will ever come.
bool InputHungUp() {
  pollfd fd = {STDIN_FILENO, POLLIN, 0};
  return poll(&fd, 1, 0) > 0 && (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

attr_t CursesAttributes(const CellStyle& style) {
  attr_t a = A_NORMAL;
  if (style.bold) a |= A_BOLD;
  if (style.reverse) a |= A_REVERSE;
  if (style.blink) a |= A_BLINK;
  return a;
}

}  // namespace

TerminalConsole::TerminalConsole(TerminalOptions options) : options_(options) {
  startCurses();
  gActive = this;
  static const bool registered = (std::atexit(RestoreActiveAtExit), true);
  (void)registered;
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::startCurses() {
  UseUtf8Locale();
  gQuitSignal = 0;
  term_ = newterm(nullptr, stdout, stdin);
  if (term_ == nullptr) {
    const char* name = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal type \"") + (name ? name : "") + "\"");
  }
  set_term(term_);
  CatchQuitSignals();  // after newterm, which puts its own handlers in place
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  DefineCommonKeySequences();
  set_escdelay(kEscDelayMs);
  mouseinterval(0);
  setUpColors();
  readCursorShapeStrings();
  hasAlternateScreen_ = !TerminfoString("smcup").empty();
  windowRows_ = getmaxy(stdscr);
  windowCols_ = getmaxx(stdscr);
  askForSizeIfSmall();
  generation_ = screen().modeGeneration();
}

void TerminalConsole::setUpColors() {
  const bool hasColors = has_colors();
  if (hasColors) start_color();
  mode_ = ChooseColorMode(hasColors, hasColors ? COLORS : 0, hasColors ? COLOR_PAIRS : 0,
                          std::getenv("NO_COLOR"));
  // Pair 0 is what curses returns to after every update: the terminal's own colours keep
  // that reset short; in eight-colour mode pair 0 is white on black, one of the 64.
  if (mode_ == ColorMode::Eight) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  if (mode_ == ColorMode::Sixteen) use_default_colors();
  for (int pair = 1; pair <= PairCount(mode_); ++pair) {
    const PairColors colors = ColorsOfPair(pair, mode_);
    init_pair(static_cast<short>(pair), colors.fg, colors.bg);
  }
}

void TerminalConsole::readCursorShapeStrings() {
  setShape_ = TerminfoString("Ss");
  resetShape_ = TerminfoString("Se");
}

// The resize request is a hint that only some terminals honour; it is sent once.
void TerminalConsole::askForSizeIfSmall() {
  if (windowLargeEnough()) return;
  WriteRaw("\x1b[8;" + std::to_string(std::max(windowRows_, kNeededRows)) + ";" +
           std::to_string(std::max(windowCols_, kColumns)) + "t");
}

void TerminalConsole::restore() {
  if (term_ == nullptr) return;
  // What was drawn after the last key wait (the cleared screen of a quit, a last screen
  // kept on purpose) is shown: a terminal without an alternate screen keeps it.
  present();
  if (sentShape_ != 0 && !resetShape_.empty()) WriteRaw(resetShape_);
  mousemask(0, nullptr);
  curs_set(1);
  endwin();
  delscreen(term_);
  term_ = nullptr;
  ReleaseQuitSignals();
  if (gActive == this) gActive = nullptr;
  // Without an alternate screen the last screen is still on the terminal as it was left.
  if (options_.keepFinalScreen && hasAlternateScreen_) WriteRaw(ScreenAsText(screen(), mode_));
}

int TerminalConsole::pendingQuitSignal() const { return gQuitSignal; }

bool TerminalConsole::windowLargeEnough() const {
  return windowRows_ >= kNeededRows && windowCols_ >= kColumns;
}

bool TerminalConsole::viewportActive() const { return screen().rows() > windowRows_; }

void TerminalConsole::showSizeNotice() {
  if (noticeShown_) return;
  noticeShown_ = true;
  werase(stdscr);
  const std::string lines[] = {
      "Please enlarge the window to " + std::to_string(kColumns) + "x" + std::to_string(kNeededRows),
      "(it is " + std::to_string(windowCols_) + "x" + std::to_string(windowRows_) + " now)"};
  const int firstRow = std::max(0, windowRows_ / 2 - 1);
  for (int i = 0; i < 2 && firstRow + i < windowRows_; ++i) {
    const int length = std::min<int>(static_cast<int>(lines[i].size()), windowCols_);
    mvwaddnstr(stdscr, firstRow + i, std::max(0, (windowCols_ - length) / 2), lines[i].c_str(), length);
  }
  curs_set(0);
  cursorVisibility_ = 0;
  wnoutrefresh(stdscr);
}

void TerminalConsole::present() {
  if (term_ == nullptr) return;
  if (!windowLargeEnough()) {
    showSizeNotice();
    doupdate();
    return;
  }
  Screen& s = screen();
  if (noticeShown_) {
    noticeShown_ = false;
    repaintAll_ = true;
  }
  if (s.modeGeneration() != generation_) {
    generation_ = s.modeGeneration();
    repaintAll_ = true;
  }
  updateMouseReporting();
  followCursor();
  if (repaintAll_) werase(stdscr);
  const int shownRows = std::min(s.rows(), windowRows_);
  for (int w = 1; w <= shownRows; ++w) {
    const int row = top_ + w - 1;
    if (repaintAll_ || s.rowDamaged(row)) paintRow(row, w);
  }
  s.clearDamage();
  repaintAll_ = false;
  placeCursor();
  wnoutrefresh(stdscr);
  doupdate();
  sendCursorShape();
}

// The window moves with the program's output; a PgUp/PgDn of the user's stays until the
// program writes or moves the cursor again.
void TerminalConsole::followCursor() {
  const Screen& s = screen();
  const bool moved = s.cursorRow() != lastCursorRow_ || s.cursorCol() != lastCursorCol_;
  int top = ClampViewportTop(top_, s.rows(), windowRows_);
  if (moved || s.anyDamage()) top = ViewportFollowingCursor(top, s.cursorRow(), s.rows(), windowRows_);
  lastCursorRow_ = s.cursorRow();
  lastCursorCol_ = s.cursorCol();
  if (top != top_) {
    top_ = top;
    repaintAll_ = true;
  }
}

void TerminalConsole::paintRow(int screenRow, int windowRow) {
  const Screen& s = screen();
  for (int col = 1; col <= kColumns; ++col) {
    const Cell& cell = s.cell(screenRow, col);
    const CellStyle style = StyleOf(cell.attr, mode_);
    const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
    cchar_t cc;
    setcchar(&cc, glyph, CursesAttributes(style), style.pair, nullptr);
    // The bottom-right cell reports an error (the cursor cannot move on) but is written.
    mvwadd_wch(stdscr, windowRow - 1, col - 1, &cc);
  }
}

void TerminalConsole::placeCursor() {
  const Screen& s = screen();
  const int shownRows = std::min(s.rows(), windowRows_);
  const bool inView = s.cursorRow() >= top_ && s.cursorRow() < top_ + shownRows;
  const int visibility = s.cursorVisible() && inView ? 1 : 0;
  if (inView) wmove(stdscr, s.cursorRow() - top_, s.cursorCol() - 1);
  // A hidden cursor is left where the last output put it: no move is sent for it.
  leaveok(stdscr, visibility == 0 ? TRUE : FALSE);
  if (visibility != cursorVisibility_) {
    curs_set(visibility);
    cursorVisibility_ = visibility;
  }
  wantedShape_ = s.cursorStartLine() <= kBlockFromScanLine ? kShapeBlock : kShapeUnderline;
}

void TerminalConsole::sendCursorShape() {
  if (setShape_.empty() || cursorVisibility_ != 1 || wantedShape_ == sentShape_) return;
  const char* sequence = tiparm(setShape_.c_str(), wantedShape_);
  if (sequence != nullptr) WriteRaw(sequence);
  sentShape_ = wantedShape_;
}

void TerminalConsole::updateMouseReporting() {
  const bool wanted = viewportActive();
  if (wanted == mouseReporting_) return;
  // Reported only while there is something to scroll, so the terminal's own text
  // selection works everywhere else.
  mousemask(wanted ? (BUTTON4_PRESSED | BUTTON5_PRESSED) : 0, nullptr);
  mouseReporting_ = wanted;
}

void TerminalConsole::handleResize() {
  windowRows_ = getmaxy(stdscr);
  windowCols_ = getmaxx(stdscr);
  noticeShown_ = false;
  repaintAll_ = true;
  clearok(curscr, TRUE);
}

void TerminalConsole::handleMouse() {
  MEVENT event;
  if (getmouse(&event) != OK) return;
  if (event.bstate & BUTTON4_PRESSED) scrollViewport(-kWheelRows);
  if (event.bstate & BUTTON5_PRESSED) scrollViewport(kWheelRows);
}

bool TerminalConsole::scrollViewport(int rows) {
  if (!viewportActive() || !windowLargeEnough()) return false;
  const int top = ViewportScrolledBy(top_, rows, screen().rows(), windowRows_);
  if (top != top_) {
    top_ = top;
    repaintAll_ = true;
    present();
  }
  return true;
}

std::optional<int> TerminalConsole::readKey(int timeoutMs) {
  const std::int64_t deadline = timeoutMs < 0 ? -1 : monotonicMs() + timeoutMs;
  for (;;) {
    if (gQuitSignal) throw QuitRequested(gQuitSignal);
    int wait = kWaitSliceMs;
    if (deadline >= 0) wait = static_cast<int>(std::clamp<std::int64_t>(deadline - monotonicMs(), 0, wait));
    wtimeout(stdscr, wait);
    wint_t code = 0;
    const int status = wget_wch(stdscr, &code);
    if (status == ERR) {
      if (gQuitSignal) throw QuitRequested(gQuitSignal);
      if (InputHungUp()) throw QuitRequested(SIGHUP);
      if (deadline >= 0 && monotonicMs() >= deadline) return std::nullopt;
      continue;
    }
    const TerminalInput input = DecodeTerminalInput(status == KEY_CODE_YES, code);
    switch (input.kind) {
      case TerminalInput::Quit:
        throw QuitRequested();
      case TerminalInput::Resize:
        handleResize();
        present();
        continue;
      case TerminalInput::Mouse:
        handleMouse();
        continue;
      case TerminalInput::Ignored:
        continue;
      case TerminalInput::Key:
        break;
    }
    // Keys typed while the size notice hides the screen would act unseen.
    if (!windowLargeEnough()) continue;
    const int page = ViewportPageRows(windowRows_);
    if (input.key == key::PgUp && scrollViewport(-page)) continue;
    if (input.key == key::PgDn && scrollViewport(page)) continue;
    return input.key;
  }
}

void TerminalConsole::beep() {
  if (term_ != nullptr) ::beep();
}

// On a Linux virtual console the keyboard's lock flags can be set; elsewhere the terminal
// keeps them and there is nothing to do.
void TerminalConsole::keyLocksOff() {
  char flags = 0;
  if (ioctl(STDIN_FILENO, KDGKBLED, &flags) != 0) return;
  const unsigned long current = static_cast<unsigned char>(flags);
  ioctl(STDIN_FILENO, KDSKBLED, current & ~static_cast<unsigned long>(LED_SCR | LED_NUM | LED_CAP));
}

ClockReading TerminalConsole::now() const {
  timespec ts = {};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local = {};
  localtime_r(&ts.tv_sec, &local);
  ClockReading t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.weekday = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.hundredths = static_cast<int>(ts.tv_nsec / 10'000'000);
  return t;
}

std::int64_t TerminalConsole::monotonicMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// What the program has drawn is on the terminal while it waits.
void TerminalConsole::sleepMs(int ms) {
  present();
  std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, ms)));
}

}  // namespace platform
