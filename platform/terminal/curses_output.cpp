#include "platform/terminal/curses_output.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <stdexcept>

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/text/cp437.h"
#include "platform/terminal/glyphs.h"
#include "platform/terminal/locale.h"
#include "platform/terminal/snapshot.h"

namespace platform {

namespace {

constexpr int kShapeBlock = 2;  // terminfo Ss arguments
constexpr int kShapeUnderline = 4;

// Wheel reports only (button events, in the SGR form where the terminal has it).
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1000l";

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

[[noreturn]] void RefuseTerminalType(const char* why) {
  const char* name = std::getenv("TERM");
  throw std::runtime_error(std::string("cannot use the terminal type \"") + (name ? name : "") + "\"" + why);
}

attr_t CursesAttributes(const CellStyle& style) {
  attr_t a = A_NORMAL;
  if (style.bold) a |= A_BOLD;
  if (style.reverse) a |= A_REVERSE;
  if (style.blink) a |= A_BLINK;
  return a;
}

}  // namespace

void SendToTerminal(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

CursesOutput::CursesOutput() {
  utf8_ = LocaleIsUtf8();
  term_ = newterm(nullptr, stdout, stdin);
  if (term_ == nullptr) RefuseTerminalType("");
  set_term(term_);
  refuseTerminalWithoutCursorAddressing();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // The keys are read and decoded by the front end, not by curses, and a pending key
  // never holds back an update.
  typeahead(-1);
  setUpColors();
  setUpGlyphs();
  readTerminfoStrings();
}

CursesOutput::~CursesOutput() { delscreen(term_); }

// A terminal that cannot place the cursor would run blind: the screens and keys would
// act with nothing of them visible.
void CursesOutput::refuseTerminalWithoutCursorAddressing() {
  if (!TerminfoString("cup").empty()) return;
  endwin();
  delscreen(term_);
  term_ = nullptr;
  RefuseTerminalType(": it cannot place the cursor");
}

void CursesOutput::setUpColors() {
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
void CursesOutput::setUpGlyphs() {
  for (std::size_t ch = 0; ch < glyphs_.size(); ++ch) {
    const auto byte = static_cast<std::uint8_t>(ch);
    Glyph& g = glyphs_[ch];
    g.wc = static_cast<wchar_t>(Cp437ToUnicode(byte));
    if (utf8_ || LocaleShows(static_cast<char32_t>(g.wc))) continue;
    if (const cchar_t* line = LineDrawingOf(LineGlyphOf(byte))) {
      g.lineDrawing = line;
    } else {
      g.wc = static_cast<wchar_t>(ShownGlyphOf(byte, LocaleShows));
    }
  }
}

void CursesOutput::readTerminfoStrings() {
  setShape_ = TerminfoString("Ss");
  resetShape_ = TerminfoString("Se");
  hasAlternateScreen_ = !TerminfoString("smcup").empty();
  reportsMouse_ = !TerminfoString("kmous").empty();
  const bool statusLine = tigetflag("hs") > 0;
  const char* term = std::getenv("TERM");
  title_ = TitleControlFor(term ? term : "", statusLine ? TerminfoString("tsl") : std::string(),
                           statusLine ? TerminfoString("fsl") : std::string());
}

TerminalAbilities CursesOutput::abilities() const {
  return {!setShape_.empty(), reportsMouse_, !title_.start.empty(), utf8_};
}

WindowSize CursesOutput::windowSize() const { return {getmaxy(stdscr), getmaxx(stdscr)}; }

WindowSize CursesOutput::resize() {
  winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  clearok(curscr, TRUE);
  return windowSize();
}

void CursesOutput::requestWindowSize(WindowSize size) {
  SendToTerminal("\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.cols) + "t");
}

void CursesOutput::leave() {
  curs_set(1);
  endwin();
}

void CursesOutput::beep() { ::beep(); }

// A cell's character in the locale's character set, for text printed without curses
// (line-drawing characters are ASCII there).
std::string CursesOutput::localeTextOf(std::uint8_t ch) const {
  const auto ascii = [](char32_t cp) { return cp >= U' ' && cp < 0x7F; };
  const Glyph& g = glyphs_[ch];
  const wchar_t wc = g.lineDrawing != nullptr ? static_cast<wchar_t>(ShownGlyphOf(ch, ascii)) : g.wc;
  char bytes[MB_LEN_MAX];
  std::mbstate_t state = {};
  const std::size_t n = std::wcrtomb(bytes, wc, &state);
  return n == static_cast<std::size_t>(-1) ? std::string("?") : std::string(bytes, n);
}

std::string CursesOutput::screenAsText(const Screen& screen) const {
  return ScreenAsText(
      screen, mode_, utf8_ ? CellText{} : [this](std::uint8_t ch) { return localeTextOf(ch); });
}

void CursesOutput::clear() { werase(stdscr); }

void CursesOutput::writeCells(int row, int col, std::span<const Cell> cells) {
  cchar_t run[kColumns];
  if (cells.size() > kColumns) cells = cells.first(kColumns);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    if (i > 0 && cell == cells[i - 1]) {  // runs of one cell are common: fills, lines
      run[i] = run[i - 1];
      continue;
    }
    const CellStyle style = StyleOf(cell.attr, mode_);
    const short pair = pairs_->use(style.pair);
    const Glyph& g = glyphs_[cell.ch];
    cchar_t& cc = run[i];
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
  // The whole run at once, copied in without moving the cursor: about a tenth of the work
  // of adding the cells one by one (the bottom-right cell needs no special case then).
  mvwadd_wchnstr(stdscr, row, col, run, static_cast<int>(cells.size()));
}

void CursesOutput::writeText(int row, int col, std::wstring_view text) {
  mvwaddnwstr(stdscr, row, col, text.data(), static_cast<int>(text.size()));
}

void CursesOutput::clearToRowEnd(int row, int col) {
  wmove(stdscr, row, col);
  wclrtoeol(stdscr);
}

void CursesOutput::moveCursor(int row, int col) { wmove(stdscr, row, col); }

// A hidden cursor is left where the last output put it: no move is sent for it.
void CursesOutput::showCursor(bool visible) {
  leaveok(stdscr, visible ? FALSE : TRUE);
  curs_set(visible ? 1 : 0);
}

void CursesOutput::setCursorShape(CursorShape shape) {
  if (shape == CursorShape::TerminalDefault) {
    if (!resetShape_.empty()) SendToTerminal(resetShape_);
    return;
  }
  if (setShape_.empty()) return;
  const char* sequence = tiparm(setShape_.c_str(), shape == CursorShape::Block ? kShapeBlock : kShapeUnderline);
  if (sequence != nullptr) SendToTerminal(sequence);
}

void CursesOutput::setMouseReporting(bool on) { SendToTerminal(on ? kMouseOn : kMouseOff); }

void CursesOutput::setTitle(const std::string& title) {
  if (title_.start.empty()) return;
  SendToTerminal(title_.start + TitleSafeText(title) + title_.end);
}

void CursesOutput::saveTitle() {
  if (title_.stack) SendToTerminal(kSaveTitle);
}

void CursesOutput::restoreTitle() {
  if (title_.stack) {
    SendToTerminal(kRestoreTitle);
  } else {
    setTitle("");
  }
}

void CursesOutput::flush() {
  wnoutrefresh(stdscr);
  doupdate();
}

}  // namespace platform
