// The machine under the program: the screen, the keyboard, the clock with its one-second
// tick, and the beep. A terminal front end and a headless test console implement it.
#pragma once

#include <csignal>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/clock.h"
#include "platform/screen.h"

namespace platform {

// Thrown out of the key wait when the user interrupts the program (Ctrl+C, SIGTERM,
// SIGHUP): the run ends between two steps, never inside a file write. `signal` is the
// one that asked (SIGINT for Ctrl+C, SIGHUP when the terminal has gone).
struct QuitRequested : std::runtime_error {
  explicit QuitRequested(int signal = SIGINT) : std::runtime_error("interrupted"), signal(signal) {}
  int signal;
};

class Console;

// What Esc on an empty typed answer does, for the screen that asks (the toolkit's back-out
// scopes set it for a list or a form).
class EmptyAnswerEscape {
 public:
  virtual ~EmptyAnswerEscape() = default;
  // The text to take as the answer, or nullopt to go on reading the line; may throw to
  // leave the screen.
  virtual std::optional<std::string> escaped(Console& con) = 0;
  // An answer with text in it was typed and taken.
  virtual void answered() {}
};

class Console {
 public:
  virtual ~Console() = default;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Waits for one key; the only waiting point, so the clock tick runs only in here.
  int waitKey();

  // Esc on an empty answer: nothing unless a screen has set what it does (nullptr again
  // when the screen is done).
  EmptyAnswerEscape* emptyAnswerEscape() const { return emptyAnswerEscape_; }
  void setEmptyAnswerEscape(EmptyAnswerEscape* escape) { emptyAnswerEscape_ = escape; }

  virtual void beep() = 0;
  // True on a display without colours; box shadows are then not drawn.
  virtual bool monochrome() const = 0;
  // Switches the keyboard toggles (Caps, Num, Scroll Lock, Insert) off where possible.
  virtual void keyLocksOff() {}
  // Shows the screen as it is now (front ends repaint; the headless console does nothing).
  virtual void present() {}
  // The window's title while the program runs, in the locale's character set; a front
  // end whose terminal has no title only keeps it.
  virtual void setWindowTitle(const std::string& title) { windowTitle_ = title; }
  const std::string& windowTitle() const { return windowTitle_; }
  // For work that runs long between two key waits (a printer's wait, a conversion's
  // steps): throws QuitRequested when the user has interrupted the program (a quit
  // signal, Ctrl+C typed). Other keys typed meanwhile are kept, in order, for the next
  // key waits.
  void checkQuit();

  virtual ClockReading now() const = 0;
  // Milliseconds of a steady clock, for elapsed time across midnight.
  virtual std::int64_t monotonicMs() const = 0;
  virtual void sleepMs(int ms) = 0;

  // The one-second tick: installed once (disabled), enabled and stopped by the shell.
  // A tick that falls due while stopped is held and runs at the next key wait after
  // the tick is enabled again.
  void installTick(std::function<void()> handler);
  void enableTick();
  void stopTick();
  bool tickEnabled() const { return tickEnabled_; }

 protected:
  // Reads a key, waiting at most timeoutMs (-1: without limit). nullopt on time-out.
  virtual std::optional<int> readKey(int timeoutMs) = 0;

 private:
  void runDueTick();
  std::optional<int> takeTypedAhead();
  int msUntilTick() const;

  Screen screen_;
  std::string windowTitle_;
  EmptyAnswerEscape* emptyAnswerEscape_ = nullptr;
  std::deque<int> typedAhead_;
  std::function<void()> tick_;
  bool tickEnabled_ = false;
  std::int64_t tickDueMs_ = 0;
};

}  // namespace platform
