// What a key read from the terminal means to the program: the curses key codes and typed
// characters turned into the PC's key codes (platform/keys.h), or an event the front end
// handles itself (a quit request, a window resize, a mouse report).
#pragma once

#include <cstdint>

namespace platform {

struct TerminalInput {
  enum Kind { Key, Ignored, Quit, Resize, Mouse };
  Kind kind = Ignored;
  int key = 0;  // the PC key code when kind is Key
};

// `functionKey` is true when curses reported a key code (KEY_UP, KEY_F(1), ...), false for
// a typed character (a Unicode code point).
TerminalInput DecodeTerminalInput(bool functionKey, std::uint32_t code);

}  // namespace platform
