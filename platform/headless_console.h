// A console without a terminal, for tests: keys come from a script (running out of them
// is an error), time comes from a clock the test sets and advances.
#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>

#include "platform/console.h"

namespace platform {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the key script ran out: the screen asked for another key") {}
};

class HeadlessConsole : public Console {
 public:
  // Starts on Monday, June 5, 1995 at 09:05:07.00.
  HeadlessConsole();

  // Script: keys are returned in order; an advance moves the clock when it is reached.
  HeadlessConsole& keys(std::initializer_list<int> ks);
  HeadlessConsole& type(std::string_view text);  // CP437 characters, one key each
  HeadlessConsole& line(std::string_view text);  // text, then Enter
  HeadlessConsole& advance(int ms);              // clock moves on at this point
  std::size_t keysLeft() const { return script_.size(); }

  void setTime(const ClockReading& t);
  void setMonochrome(bool mono) { mono_ = mono; }
  int beeps() const { return beeps_; }

  void beep() override { ++beeps_; }
  bool monochrome() const override { return mono_; }
  ClockReading now() const override;
  std::int64_t monotonicMs() const override { return monoMs_; }
  void sleepMs(int ms) override { advanceClock(ms); }

 protected:
  std::optional<int> readKey(int timeoutMs) override;

 private:
  struct Event {
    bool isAdvance;
    int value;
  };
  void advanceClock(int ms);

  std::deque<Event> script_;
  std::int64_t monoMs_ = 1'000'000;
  std::int64_t wallMs_ = 0;  // milliseconds since 1970-01-01 00:00, local time
  bool mono_ = false;
  int beeps_ = 0;
};

}  // namespace platform
