/*
 * Turns one value read from curses into a TerminalInput: the caller's flag picks the table for
 * curses key codes or the rules for typed characters, no state is kept between calls, and whatever
 * neither side recognises comes back as Ignored.
 */
#include "platform/terminal_keys.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace platform {

namespace {

constexpr int kCtrlC = 3;
constexpr int kDelete = 127;

TerminalInput KeyOf(int code) { return {TerminalInput::Key, code}; }

TerminalInput DecodeFunctionKey(std::uint32_t code) {
  const int c = static_cast<int>(code);
  // The PC codes run downwards from F1, so the distance is subtracted: F3 gives key::F1 - 2.
  if (c >= KEY_F(1) && c <= KEY_F(10)) return KeyOf(key::F1 - (c - KEY_F(1)));
  switch (c) {
    case KEY_UP: return KeyOf(key::Up);
    case KEY_DOWN: return KeyOf(key::Down);
    case KEY_LEFT: return KeyOf(key::Left);
    case KEY_RIGHT: return KeyOf(key::Right);
    case KEY_HOME: case KEY_A1: return KeyOf(key::Home);
    case KEY_END: case KEY_C1: return KeyOf(key::End);
    case KEY_PPAGE: case KEY_A3: return KeyOf(key::PgUp);
    case KEY_NPAGE: case KEY_C3: return KeyOf(key::PgDn);
    case KEY_IC: return KeyOf(key::Ins);
    case KEY_DC: return KeyOf(key::Del);
    case KEY_BACKSPACE: return KeyOf(key::Backspace);
    case KEY_ENTER: return KeyOf(key::Enter);
    case KEY_RESIZE: return {TerminalInput::Resize, 0};
    case KEY_MOUSE: return {TerminalInput::Mouse, 0};
    default: return {};
  }
}

TerminalInput DecodeCharacter(std::uint32_t code) {
  if (code == kCtrlC) return {TerminalInput::Quit, 0};
  // Tested before the range below 0x80, which would otherwise pass 127 through as a character.
  if (code == kDelete) return KeyOf(key::Backspace);
  if (code == '\n' || code == '\r') return KeyOf(key::Enter);
  // Other control characters reach the program as the PC delivers them (Ctrl+letter 1-26).
  if (code < 0x80) return KeyOf(static_cast<int>(code));
  // Beyond ASCII the key is the CP437 byte, so é (U+00E9) gives 130; a character without one is
  // ignored.
  if (auto byte = UnicodeToCp437(static_cast<char32_t>(code))) return KeyOf(*byte);
  return {};
}

}  // namespace

TerminalInput DecodeTerminalInput(bool functionKey, std::uint32_t code) {
  return functionKey ? DecodeFunctionKey(code) : DecodeCharacter(code);
}

}  // namespace platform
