#include "platform/terminal/console.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/terminal/locale.h"
#include "platform/terminal/machine.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/viewport.h"

namespace platform {

namespace {

TerminalConsole* gActive = nullptr;
extern "C" void RestoreActiveAtExit() {
  if (gActive != nullptr) gActive->restore();
}

}  // namespace

TerminalConsole::TerminalConsole(TerminalOptions options) : options_(options) {
  UseLocaleCharacterType();
  keyboard_ = TerminalKeyboard(LocaleTypedCharset());
  PrepareSignals();
  terminal_.emplace();
  CatchSignals();
  mode_ = terminal_->colorMode();
  const WindowSize window = terminal_->windowSize();
  painter_.emplace(*terminal_, terminal_->abilities(), window, screen());
  // The request is sent once; a notice asks for the size while it stays small.
  if (!painter_->windowLargeEnough()) {
    terminal_->requestWindowSize({std::max(window.rows, kFullWindow.rows), std::max(window.cols, kFullWindow.cols)});
  }
  gActive = this;
  static const bool registered = (std::atexit(RestoreActiveAtExit), true);
  (void)registered;
}

TerminalConsole::~TerminalConsole() { restore(); }

// The terminal as the shell had it, for a suspension or the end; the next present takes
// it over again.
void TerminalConsole::leaveTerminal() {
  painter_->leave();
  terminal_->leave();
}

void TerminalConsole::restore() {
  if (!terminal_) return;
  // What was drawn after the last key wait (the cleared screen of a quit, a last screen
  // kept on purpose) is shown: a terminal without an alternate screen keeps it.
  present();
  leaveTerminal();
  // Without an alternate screen the last screen is still on the terminal as it was left.
  const bool printFinalScreen = options_.keepFinalScreen && terminal_->hasAlternateScreen();
  const std::string finalScreen = printFinalScreen ? terminal_->screenAsText(screen()) : std::string();
  painter_.reset();
  terminal_.reset();
  ReleaseSignals();
  if (gActive == this) gActive = nullptr;
  if (printFinalScreen) SendToTerminal(finalScreen);
}

void TerminalConsole::present() {
  if (painter_) painter_->present(screen());
}

void TerminalConsole::setWindowTitle(const std::string& title) {
  Console::setWindowTitle(title);
  if (painter_) painter_->setTitle(title);
}

// After a new window size or a stop (the window may have changed meanwhile).
void TerminalConsole::repaintAll() {
  painter_->windowResized(terminal_->resize());
  present();
}

// Ctrl+Z or SIGTSTP: the terminal is given back, the program stops as the shell expects,
// and on `fg` everything is painted again.
void TerminalConsole::suspend() {
  leaveTerminal();
  StopUntilContinued();
  repaintAll();
}

void TerminalConsole::handleSignals() {
  if (const int quit = PendingQuitSignal(); quit != 0) throw QuitRequested(quit);
  if (TakeSuspendRequest()) suspend();
  // Continued after a stop from elsewhere, or a new window size.
  if (TakeRepaintRequest()) repaintAll();
}

// The next key the program sees, after the front end has taken its own.
std::optional<int> TerminalConsole::nextKey() {
  while (keyboard_.hasInput()) {
    const TerminalInput input = keyboard_.take();
    if (input.kind == TerminalInput::Quit) throw QuitRequested(SIGINT);
    if (input.kind == TerminalInput::Suspend) {
      suspend();
      continue;
    }
    // Keys typed while the size notice hides the screen would act unseen.
    if (!painter_->windowLargeEnough()) continue;
    const Viewport view = painter_->viewport(screen());
    if (const auto scrolled = ScrollForInput(view, input)) {
      if (scrolled->top != view.top) {
        painter_->scrollTo(scrolled->top);
        present();
      }
      continue;
    }
    if (input.kind == TerminalInput::Key) return input.key;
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
    keyboard_.read(keyboard_.waitMs(deadline, now));
  }
}

void TerminalConsole::beep() {
  if (terminal_) terminal_->beep();
}

void TerminalConsole::keyLocksOff() { KeyLocksOff(); }

ClockReading TerminalConsole::now() const { return WallClockNow(); }

std::int64_t TerminalConsole::monotonicMs() const { return SteadyClockMs(); }

// What the program has drawn is on the terminal while it waits.
void TerminalConsole::sleepMs(int ms) {
  present();
  std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, ms)));
}

}  // namespace platform
