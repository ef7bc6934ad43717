// The terminal's bytes, read as they come and fed to the key decoder: the wait for a
// byte, a signal's wake-up, the end of the escape delay or a time-out.
#pragma once

#include <cstdint>

#include "platform/terminal/keys.h"

namespace platform {

class TerminalKeyboard {
 public:
  explicit TerminalKeyboard(TypedCharset charset = {}) : decoder_(charset) {}

  // Waits up to waitMs (-1: without limit) for bytes or a signal, and decodes what came.
  // Throws QuitRequested(SIGHUP) when the input side is gone.
  void read(int waitMs);
  bool hasInput() const { return decoder_.hasInput(); }
  TerminalInput take() { return decoder_.take(); }
  // How long the next read may wait at `nowMs` for a deadline (-1: none): the escape
  // delay may end first.
  int waitMs(std::int64_t deadlineMs, std::int64_t nowMs) const;

 private:
  KeyDecoder decoder_;
};

}  // namespace platform
