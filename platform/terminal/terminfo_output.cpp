#include "platform/terminal/terminfo_output.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <stdexcept>

#include "platform/terminal/glyphs.h"
#include "platform/terminal/locale.h"
#include "platform/terminal/snapshot.h"

namespace platform {

namespace {

constexpr WindowSize kFallbackWindow = {24, kColumns};

[[noreturn]] void RefuseTerminalType(const std::string& name, const char* why) {
  throw std::runtime_error("cannot use the terminal type \"" + name + "\"" + why);
}

// A terminal that cannot place the cursor would run blind: the screens and keys would act
// with nothing of them visible.
TerminalCapabilities CapabilitiesOfThisTerminal() {
  const char* term = std::getenv("TERM");
  const std::string name = term != nullptr ? term : "";
  auto caps = ReadTerminalCapabilities(name);
  if (!caps || name.empty()) RefuseTerminalType(name, "");
  if (caps->cup.empty()) RefuseTerminalType(name, ": it cannot place the cursor");
  // Under tmux or screen the multiplexer draws what it is sent itself, whatever TERM says
  // (a TERM of the outer terminal is common there), and neither repeats a character.
  if (std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr) caps->rep.clear();
  return std::move(*caps);
}

std::string LocaleBytesOf(char32_t cp) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state = {};
  const std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(cp), &state);
  return n == static_cast<std::size_t>(-1) ? std::string("?") : std::string(bytes, n);
}

CharacterSet LocaleCharacterSet() {
  CharacterSet set;
  set.utf8 = LocaleIsUtf8();
  if (!set.utf8) {
    set.shows = LocaleShows;
    set.encode = LocaleBytesOf;
  }
  return set;
}

WindowSize TerminalWindowSize() {
  winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  WindowSize fallback = kFallbackWindow;
  if (const char* lines = std::getenv("LINES"); lines != nullptr && std::atoi(lines) > 0)
    fallback.rows = std::atoi(lines);
  if (const char* cols = std::getenv("COLUMNS"); cols != nullptr && std::atoi(cols) > 0)
    fallback.cols = std::atoi(cols);
  return fallback;
}

// Raw input without echo (keys are read and decoded by the front end, Ctrl+C and Ctrl+Z
// among them) and output passed on as it is, so a newline only moves down.
termios ProgramMode(termios mode) {
  mode.c_iflag &= ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ICRNL | INLCR | IGNCR | ISTRIP);
  mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

}  // namespace

ColorMode ColorModeOf(const TerminalCapabilities& caps, const char* noColor) {
  const bool hasColors = caps.colors > 0 && caps.pairs > 0 && !caps.setaf.empty() && !caps.setab.empty();
  return ChooseColorMode(hasColors, caps.colors, caps.pairs, noColor);
}

void SendToTerminal(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out = {STDOUT_FILENO, POLLOUT, 0};
      poll(&out, 1, -1);
    } else if (n < 0 && errno != EINTR) {
      return;  // the terminal is gone: nothing can be shown any more
    }
  }
}

TerminfoOutput::TerminfoOutput() : TerminfoOutput(CapabilitiesOfThisTerminal()) {}

TerminfoOutput::TerminfoOutput(const TerminalCapabilities& caps)
    : FrameWriter(caps, ColorModeOf(caps, std::getenv("NO_COLOR")), LocaleCharacterSet(), TerminalWindowSize(),
                  SendToTerminal) {
  haveSaved_ = tcgetattr(STDIN_FILENO, &saved_) == 0;
  takeTerminal();
}

TerminfoOutput::~TerminfoOutput() { leave(); }

void TerminfoOutput::takeTerminal() {
  if (haveSaved_) {
    const termios mode = ProgramMode(saved_);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &mode);
  }
  enter();
  taken_ = true;
}

void TerminfoOutput::leave() {
  if (!taken_) return;
  FrameWriter::leave();
  if (haveSaved_) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  taken_ = false;
}

void TerminfoOutput::flush() {
  if (!taken_) takeTerminal();
  FrameWriter::flush();
}

TerminalAbilities TerminfoOutput::abilities() const {
  const TerminalCapabilities& caps = capabilities();
  return {!caps.ss.empty(), !caps.kmous.empty(), hasTitle(), LocaleIsUtf8()};
}

WindowSize TerminfoOutput::resize() {
  FrameWriter::resize(TerminalWindowSize());
  return windowSize();
}

void TerminfoOutput::requestWindowSize(WindowSize size) {
  SendToTerminal("\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.cols) + "t");
}

std::string TerminfoOutput::screenAsText(const Screen& screen) const {
  if (LocaleIsUtf8()) return ScreenAsText(screen, colorMode(), {});
  return ScreenAsText(screen, colorMode(),
                      [](std::uint8_t ch) { return LocaleBytesOf(ShownGlyphOf(ch, LocaleShows)); });
}

}  // namespace platform
