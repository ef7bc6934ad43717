#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#define NCURSES_NOMACROS
#include <curses.h>

#include "platform/keys.h"

namespace platform {
namespace {

struct KeyCase {
  bool functionKey;
  std::uint32_t code;
  int expected;
};

TEST(TerminalKeys, CursesKeysAndTypedCharactersBecomePcKeyCodes) {
  const KeyCase cases[] = {
      {true, KEY_UP, key::Up},          {true, KEY_DOWN, key::Down},
      {true, KEY_LEFT, key::Left},      {true, KEY_RIGHT, key::Right},
      {true, KEY_HOME, key::Home},      {true, KEY_END, key::End},
      {true, KEY_PPAGE, key::PgUp},     {true, KEY_NPAGE, key::PgDn},
      {true, KEY_IC, key::Ins},         {true, KEY_DC, key::Del},
      {true, KEY_A1, key::Home},        {true, KEY_C3, key::PgDn},
      {true, KEY_F(1), -59},            {true, KEY_F(10), -68},
      {true, KEY_BACKSPACE, 8},         {true, KEY_ENTER, 13},
      {false, 127, 8},                  {false, 8, 8},
      {false, '\r', 13},                {false, '\n', 13},
      {false, 27, 27},                  {false, 'a', 'a'},
      {false, ' ', 32},                 {false, 1, 1},
      {false, 0x00E9, 0x82},            // é
      {false, 0x00BD, 0xAB},            // ½
      {false, 0x2551, 0xBA},            // ║
  };
  for (const KeyCase& c : cases) {
    const TerminalInput input = DecodeTerminalInput(c.functionKey, c.code);
    EXPECT_EQ(input.kind, TerminalInput::Key) << c.code;
    EXPECT_EQ(input.key, c.expected) << c.code;
  }
}

TEST(TerminalKeys, CtrlCAsksToQuit) {
  EXPECT_EQ(DecodeTerminalInput(false, 3).kind, TerminalInput::Quit);
}

TEST(TerminalKeys, FrontEndEventsAreNotKeys) {
  EXPECT_EQ(DecodeTerminalInput(true, KEY_RESIZE).kind, TerminalInput::Resize);
  EXPECT_EQ(DecodeTerminalInput(true, KEY_MOUSE).kind, TerminalInput::Mouse);
}

TEST(TerminalKeys, WhatThePcCannotTypeIsDropped) {
  for (std::uint32_t code : {0x20ACu, 0x1F600u, 0x4E2Du}) {  // €, an emoji, a CJK character
    EXPECT_EQ(DecodeTerminalInput(false, code).kind, TerminalInput::Ignored) << code;
  }
  EXPECT_EQ(DecodeTerminalInput(true, KEY_F(11)).kind, TerminalInput::Ignored);
  EXPECT_EQ(DecodeTerminalInput(true, KEY_B2).kind, TerminalInput::Ignored);
}

}  // namespace
}  // namespace platform
