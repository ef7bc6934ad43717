#include "platform/terminal_console.h"

#include <fcntl.h>
#include <langinfo.h>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <cwctype>
#include <stdexcept>
#include <string_view>
#include <thread>

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/terminal_glyphs.h"
#include "platform/terminal_snapshot.h"
#include "platform/terminal_viewport.h"

namespace platform {

namespace {

constexpr int kNeededRows = 25;
constexpr int kWheelRows = 3;
constexpr int kShapeBlock = 2;
constexpr int kShapeUnderline = 4;
constexpr int kBlockFromScanLine = 5;  // a cursor starting at or above this line is a block

// Signals are noted by their handlers and acted on in the key wait, between two steps;
// each handler also writes a byte to a pipe the wait watches, so none is missed however
// close before the wait it comes.
volatile std::sig_atomic_t gQuitSignal = 0;
volatile std::sig_atomic_t gSuspendSignal = 0;
volatile std::sig_atomic_t gContinued = 0;
volatile std::sig_atomic_t gResized = 0;
int gWakePipe[2] = {-1, -1};

void WakeTheWait() {
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t n = write(gWakePipe[1], &byte, 1);
  errno = saved;
}

extern "C" void OnQuitSignal(int signal) {
  if (gQuitSignal == 0) gQuitSignal = signal;
  WakeTheWait();
}
extern "C" void OnSuspendSignal(int) {
  gSuspendSignal = 1;
  WakeTheWait();
}
extern "C" void OnContinued(int) {
  gContinued = 1;
  WakeTheWait();
}
extern "C" void OnResize(int) {
  gResized = 1;
  WakeTheWait();
}

struct Caught {
  int signal;
  void (*handler)(int);
  bool restart;  // a quit signal interrupts a blocking call; the others let it go on
};
constexpr Caught kCaught[] = {
    {SIGINT, OnQuitSignal, false},     {SIGTERM, OnQuitSignal, false}, {SIGHUP, OnQuitSignal, false},
    {SIGTSTP, OnSuspendSignal, true}, {SIGCONT, OnContinued, true},    {SIGWINCH, OnResize, true},
};
struct sigaction gSavedActions[std::size(kCaught)];

TerminalConsole* gActive = nullptr;
extern "C" void RestoreActiveAtExit() {
  if (gActive != nullptr) gActive->restore();
}

void OpenWakePipe() {
  if (gWakePipe[0] >= 0) return;
  if (pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
}

void DrainWakePipe() {
  char buffer[64];
  while (read(gWakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

void CatchSignals() {
  for (std::size_t i = 0; i < std::size(kCaught); ++i) {
    struct sigaction action = {};
    action.sa_handler = kCaught[i].handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = kCaught[i].restart ? SA_RESTART : 0;
    sigaction(kCaught[i].signal, &action, &gSavedActions[i]);
  }
  // A quit signal blocked by whoever started the program would never end it.
  sigset_t quitSignals;
  sigemptyset(&quitSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&quitSignals, signal);
  sigprocmask(SIG_UNBLOCK, &quitSignals, nullptr);
}

void ReleaseSignals() {
  for (std::size_t i = 0; i < std::size(kCaught); ++i) sigaction(kCaught[i].signal, &gSavedActions[i], nullptr);
}

// Only the character type follows the user's locale (numbers are read and written the
// same everywhere). A bare environment (the C locale of a CI shell or a service) takes
// C.UTF-8, which every glibc system has, so the box characters show; any other character
// set is the terminal's and is used as it is.
void UseLocaleCharacterType() {
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968") std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool LocaleIsUtf8() { return std::string_view(nl_langinfo(CODESET)) == "UTF-8"; }

// A character the locale's character set has and can print.
bool LocaleShows(char32_t cp) {
  if (cp == U' ') return true;
  char bytes[MB_LEN_MAX];
  std::mbstate_t state = {};
  return std::iswprint(static_cast<wint_t>(cp)) && std::wcrtomb(bytes, static_cast<wchar_t>(cp), &state) != static_cast<std::size_t>(-1);
}

// How typed bytes from 0x80 up read in the locale's character set (one byte a character;
// a character set of several bytes other than UTF-8 is read as ASCII only).
TypedCharset LocaleTypedCharset() {
  TypedCharset charset;
  charset.utf8 = LocaleIsUtf8();
  if (charset.utf8 || MB_CUR_MAX != 1) return charset;
  for (int b = 0x80; b <= 0xFF; ++b) {
    const char byte = static_cast<char>(b);
    wchar_t wc = 0;
    std::mbstate_t state = {};
    if (std::mbrtowc(&wc, &byte, 1, &state) == 1) charset.high[b - 0x80] = static_cast<char32_t>(wc);
  }
  return charset;
}

const cchar_t* LineDrawingOf(LineGlyph g) {
  switch (g) {
    case LineGlyph::HLine: return WACS_HLINE;
    case LineGlyph::VLine: return WACS_VLINE;
    case LineGlyph::UlCorner: return WACS_ULCORNER;
    case LineGlyph::UrCorner: return WACS_URCORNER;
    case LineGlyph::LlCorner: return WACS_LLCORNER;
    case LineGlyph::LrCorner: return WACS_LRCORNER;
    case LineGlyph::LTee: return WACS_LTEE;
    case LineGlyph::RTee: return WACS_RTEE;
    case LineGlyph::TTee: return WACS_TTEE;
    case LineGlyph::BTee: return WACS_BTEE;
    case LineGlyph::Plus: return WACS_PLUS;
    case LineGlyph::Board: return WACS_CKBOARD;
    case LineGlyph::Block: return WACS_BLOCK;
    case LineGlyph::UArrow: return WACS_UARROW;
    case LineGlyph::DArrow: return WACS_DARROW;
    case LineGlyph::LArrow: return WACS_LARROW;
    case LineGlyph::RArrow: return WACS_RARROW;
    case LineGlyph::Bullet: return WACS_BULLET;
    case LineGlyph::Diamond: return WACS_DIAMOND;
    case LineGlyph::Degree: return WACS_DEGREE;
    case LineGlyph::PlusMinus: return WACS_PLMINUS;
    case LineGlyph::LessEqual: return WACS_LEQUAL;
    case LineGlyph::GreaterEqual: return WACS_GEQUAL;
    case LineGlyph::Pi: return WACS_PI;
    case LineGlyph::Sterling: return WACS_STERLING;
    case LineGlyph::None: break;
  }
  return nullptr;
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

attr_t CursesAttributes(const CellStyle& style) {
  attr_t a = A_NORMAL;
  if (style.bold) a |= A_BOLD;
  if (style.reverse) a |= A_REVERSE;
  if (style.blink) a |= A_BLINK;
  return a;
}

// Wheel reports only (button events, in the SGR form where the terminal has it).
constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1000l";

}  // namespace

TerminalConsole::TerminalConsole(TerminalOptions options) : options_(options) {
  startCurses();
  gActive = this;
  static const bool registered = (std::atexit(RestoreActiveAtExit), true);
  (void)registered;
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::startCurses() {
  UseLocaleCharacterType();
  utf8_ = LocaleIsUtf8();
  decoder_ = KeyDecoder(LocaleTypedCharset());
  OpenWakePipe();
  DrainWakePipe();
  gQuitSignal = 0;
  gSuspendSignal = 0;
  gContinued = 0;
  gResized = 0;
  term_ = newterm(nullptr, stdout, stdin);
  if (term_ == nullptr) {
    const char* name = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal type \"") + (name ? name : "") + "\"");
  }
  set_term(term_);
  refuseTerminalWithoutCursorAddressing();
  CatchSignals();  // after newterm, which puts its own handlers in place
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // The keys are read and decoded here, not by curses, and a pending key never holds
  // back an update.
  typeahead(-1);
  setUpColors();
  setUpGlyphs();
  readCursorShapeStrings();
  hasAlternateScreen_ = !TerminfoString("smcup").empty();
  reportsMouse_ = !TerminfoString("kmous").empty();
  if (tigetflag("hs") > 0) {
    titleStart_ = TerminfoString("tsl");
    titleEnd_ = TerminfoString("fsl");
  }
  windowRows_ = getmaxy(stdscr);
  windowCols_ = getmaxx(stdscr);
  askForSizeIfSmall();
  generation_ = screen().modeGeneration();
}

// A terminal that cannot place the cursor would run blind: the screens and keys would
// act with nothing of them visible.
void TerminalConsole::refuseTerminalWithoutCursorAddressing() {
  if (!TerminfoString("cup").empty()) return;
  endwin();
  delscreen(term_);
  term_ = nullptr;
  const char* name = std::getenv("TERM");
  throw std::runtime_error(std::string("cannot use the terminal type \"") + (name ? name : "") +
                           "\": it cannot place the cursor");
}

void TerminalConsole::setUpColors() {
  // NO_COLOR is seen before curses starts its colours: once started, it sends colour codes.
  const char* noColor = std::getenv("NO_COLOR");
  const bool colorsWanted = noColor == nullptr || noColor[0] == '\0';
  const bool hasColors = colorsWanted && has_colors();
  if (hasColors) start_color();
  mode_ = ChooseColorMode(hasColors, hasColors ? COLORS : 0, hasColors ? COLOR_PAIRS : 0, noColor);
  // Pair 0 is what curses returns to after every update: the terminal's own colours keep
  // that reset short; in eight-colour mode pair 0 is white on black, one of the 64.
  if (mode_ == ColorMode::Eight) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  if (mode_ == ColorMode::Sixteen) use_default_colors();
  pairs_.emplace(mode_, [](short pair, PairColors colors) { init_pair(pair, colors.fg, colors.bg); });
}

// In a UTF-8 locale every glyph is sent as itself; in another character set a glyph it
// lacks is drawn with the terminal's line-drawing characters or by its nearest form.
void TerminalConsole::setUpGlyphs() {
  for (int ch = 0; ch < 256; ++ch) {
    const auto byte = static_cast<std::uint8_t>(ch);
    Glyph& g = glyphs_[ch];
    g.wc = static_cast<wchar_t>(Cp437ToUnicode(byte));
    if (utf8_ || LocaleShows(g.wc)) continue;
    if (const cchar_t* line = LineDrawingOf(LineGlyphOf(byte))) {
      g.lineDrawing = line;
    } else {
      g.wc = static_cast<wchar_t>(ShownGlyphOf(byte, LocaleShows));
    }
  }
}

// A cell's character in the locale's character set, for text printed without curses
// (line-drawing characters are ASCII there).
std::string TerminalConsole::localeTextOf(std::uint8_t ch) const {
  const auto ascii = [](char32_t cp) { return cp >= U' ' && cp < 0x7F; };
  const Glyph& g = glyphs_[ch];
  const wchar_t wc = g.lineDrawing != nullptr ? static_cast<wchar_t>(ShownGlyphOf(ch, ascii)) : g.wc;
  char bytes[MB_LEN_MAX];
  std::mbstate_t state = {};
  const std::size_t n = std::wcrtomb(bytes, wc, &state);
  return n == static_cast<std::size_t>(-1) ? std::string("?") : std::string(bytes, n);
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

// The terminal as the shell had it, for a suspension or the end; the next present takes
// it over again.
void TerminalConsole::leaveTerminal() {
  if (sentShape_ != 0 && !resetShape_.empty()) WriteRaw(resetShape_);
  sentShape_ = 0;
  if (mouseReporting_) WriteRaw(kMouseOff);
  mouseReporting_ = false;
  if (!titleSent_.empty()) WriteRaw(titleStart_ + titleEnd_);
  titleSent_.clear();
  curs_set(1);
  cursorVisibility_ = -1;
  endwin();
}

void TerminalConsole::restore() {
  if (term_ == nullptr) return;
  // What was drawn after the last key wait (the cleared screen of a quit, a last screen
  // kept on purpose) is shown: a terminal without an alternate screen keeps it.
  present();
  leaveTerminal();
  delscreen(term_);
  term_ = nullptr;
  ReleaseSignals();
  if (gActive == this) gActive = nullptr;
  // Without an alternate screen the last screen is still on the terminal as it was left.
  if (options_.keepFinalScreen && hasAlternateScreen_) {
    WriteRaw(ScreenAsText(screen(), mode_, utf8_ ? CellText{} : [this](std::uint8_t ch) { return localeTextOf(ch); }));
  }
}

int TerminalConsole::pendingQuitSignal() const { return gQuitSignal; }

// Ctrl+Z or SIGTSTP: the terminal is given back, the program stops as the shell expects,
// and on `fg` everything is painted again (the window may have changed meanwhile).
void TerminalConsole::suspend() {
  leaveTerminal();
  struct sigaction standard = {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  struct sigaction ours = {};
  sigaction(SIGTSTP, &standard, &ours);
  raise(SIGTSTP);  // stops here until continued
  sigaction(SIGTSTP, &ours, nullptr);
  gContinued = 0;  // the repaint below is the one the continuation asks for
  handleResize();
  present();
}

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
  paintViewportHint();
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
  cchar_t row[kColumns];
  for (int col = 1; col <= kColumns; ++col) {
    const Cell& cell = s.cell(screenRow, col);
    if (col > 1 && cell == s.cell(screenRow, col - 1)) {  // runs of one cell are common: fills, lines
      row[col - 1] = row[col - 2];
      continue;
    }
    const CellStyle style = StyleOf(cell.attr, mode_);
    const short pair = pairs_->use(style.pair);
    const Glyph& g = glyphs_[cell.ch];
    cchar_t& cc = row[col - 1];
    if (g.lineDrawing != nullptr) {
      wchar_t chars[CCHARW_MAX + 1] = {};
      attr_t attrs = 0;
      short unusedPair = 0;
      getcchar(static_cast<const cchar_t*>(g.lineDrawing), chars, &attrs, &unusedPair, nullptr);
      setcchar(&cc, chars, attrs | CursesAttributes(style), pair, nullptr);
    } else {
      const wchar_t glyph[2] = {g.wc, L'\0'};
      setcchar(&cc, glyph, CursesAttributes(style), pair, nullptr);
    }
  }
  // The whole row at once: copied in without moving the cursor, about half the work of
  // adding the cells one by one.
  mvwadd_wchnstr(stdscr, windowRow - 1, 0, row, kColumns);
}

// Where the window is shorter than the screen: a marker right of the screen's columns on
// the first and last rows shown, or the window title when there is no room for it.
void TerminalConsole::paintViewportHint() {
  const Screen& s = screen();
  const ViewportHint hint = ViewportHintOf(top_, s.rows(), windowRows_);
  if (windowCols_ > kColumns) {
    const int room = windowCols_ - kColumns;
    const wchar_t* above = utf8_ ? kMoreAboveMarker : kMoreAboveAsciiMarker;
    const wchar_t* below = utf8_ ? kMoreBelowMarker : kMoreBelowAsciiMarker;
    const int width = static_cast<int>(std::wcslen(above));
    wmove(stdscr, 0, kColumns);
    wclrtoeol(stdscr);
    if (hint.above) mvwaddnwstr(stdscr, 0, kColumns, above, std::min(room, width));
    wmove(stdscr, windowRows_ - 1, kColumns);
    wclrtoeol(stdscr);
    if (hint.below) mvwaddnwstr(stdscr, windowRows_ - 1, kColumns, below, std::min(room, width));
    return;
  }
  if (titleStart_.empty()) return;
  const std::string title = ViewportTitle(top_, s.rows(), windowRows_);
  if (title == titleSent_) return;
  WriteRaw(titleStart_ + title + titleEnd_);
  titleSent_ = title;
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
  // Reported only while there is something to scroll, so the terminal's own text
  // selection works everywhere else.
  const bool wanted = reportsMouse_ && viewportActive();
  if (wanted == mouseReporting_) return;
  WriteRaw(wanted ? kMouseOn : kMouseOff);
  mouseReporting_ = wanted;
}

void TerminalConsole::handleResize() {
  winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  windowRows_ = getmaxy(stdscr);
  windowCols_ = getmaxx(stdscr);
  noticeShown_ = false;
  repaintAll_ = true;
  clearok(curscr, TRUE);
}

void TerminalConsole::handleSignals() {
  if (gQuitSignal != 0) throw QuitRequested(gQuitSignal);
  if (gSuspendSignal != 0) {
    gSuspendSignal = 0;
    gContinued = 0;
    suspend();
  }
  if (gContinued != 0 || gResized != 0) {
    // Continued after a stop from elsewhere, or a new window size: everything again.
    gContinued = 0;
    gResized = 0;
    handleResize();
    present();
  }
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

// Waits up to waitMs (-1: without limit) for bytes or a signal, and decodes what came.
void TerminalConsole::readInput(int waitMs) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {gWakePipe[0], POLLIN, 0}};
  const int ready = poll(fds, 2, waitMs);
  if (ready > 0 && (fds[1].revents & POLLIN) != 0) DrainWakePipe();
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0) {
    unsigned char buffer[256];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    // The input side is gone (hang-up, closed terminal): no key will ever come.
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) throw QuitRequested(SIGHUP);
    const std::int64_t now = monotonicMs();
    for (ssize_t i = 0; i < n; ++i) decoder_.feed(buffer[i], now);
  }
  decoder_.settle(monotonicMs());
}

// The next key the program sees, after the front end has taken its own.
std::optional<int> TerminalConsole::nextKey() {
  while (decoder_.hasInput()) {
    const TerminalInput input = decoder_.take();
    switch (input.kind) {
      case TerminalInput::Quit: throw QuitRequested(SIGINT);
      case TerminalInput::Suspend: suspend(); continue;
      case TerminalInput::WheelUp: scrollViewport(-kWheelRows); continue;
      case TerminalInput::WheelDown: scrollViewport(kWheelRows); continue;
      case TerminalInput::Key: break;
    }
    // Keys typed while the size notice hides the screen would act unseen.
    if (!windowLargeEnough()) continue;
    const int page = ViewportPageRows(windowRows_);
    if (input.key == key::PgUp && scrollViewport(-page)) continue;
    if (input.key == key::PgDn && scrollViewport(page)) continue;
    return input.key;
  }
  return std::nullopt;
}

// Sleeps until a byte, a signal, the end of the escape delay or the time-out; nothing
// wakes it otherwise, and a quit signal ends it at once.
std::optional<int> TerminalConsole::readKey(int timeoutMs) {
  const std::int64_t deadline = timeoutMs < 0 ? -1 : monotonicMs() + timeoutMs;
  for (bool first = true;; first = false) {
    handleSignals();
    if (auto k = nextKey()) return k;
    const std::int64_t now = monotonicMs();
    if (!first && deadline >= 0 && now >= deadline) return std::nullopt;
    std::int64_t until = deadline;
    if (const auto due = decoder_.settleDueMs(); due && (until < 0 || *due < until)) until = *due;
    readInput(until < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(0, until - now)));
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
