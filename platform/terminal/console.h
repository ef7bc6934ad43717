// The console on a real terminal: the front end's parts put together. The terminal's own
// writer (platform/terminal/terminfo_output.h) draws what the painter decides to show
// (platform/terminal/painter.h); the keyboard reads the terminal's bytes into the PC's key
// codes, and the key wait sleeps until a key, a signal or the clock's next tick, takes
// PgUp, PgDn and the wheel for the viewport, suspends on Ctrl+Z, and the terminal is given
// back as it was on every way out.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/console.h"
#include "platform/terminal/input.h"
#include "platform/terminal/painter.h"
#include "platform/terminal/terminfo_output.h"

namespace platform {

struct TerminalOptions {
  // Leave the last screen readable in the terminal after the program has ended, for a
  // program that ends without waiting for a key after its last screen.
  bool keepFinalScreen = false;
};

class TerminalConsole : public Console {
 public:
  // Takes over the terminal; throws std::runtime_error when its type is not known or it
  // cannot place the cursor.
  explicit TerminalConsole(TerminalOptions options = {});
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Gives the terminal back as it was (then prints the last screen when asked to keep it).
  // Safe to call more than once.
  void restore();

  void beep() override;
  bool monochrome() const override { return mode_ == ColorMode::Mono; }
  void keyLocksOff() override;
  void present() override;
  void setWindowTitle(const std::string& title) override;

  ClockReading now() const override;
  std::int64_t monotonicMs() const override;
  void sleepMs(int ms) override;

 protected:
  std::optional<int> readKey(int timeoutMs) override;

 private:
  void leaveTerminal();
  void repaintAll();
  void suspend();
  void handleSignals();
  std::optional<int> nextKey();

  TerminalOptions options_;
  std::optional<TerminfoOutput> terminal_;  // empty once the terminal is given back
  std::optional<TerminalPainter> painter_;
  ColorMode mode_ = ColorMode::Mono;
  TerminalKeyboard keyboard_;
};

}  // namespace platform
