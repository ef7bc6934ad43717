#include "platform/terminal/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace platform {
namespace {

// A byte string fed at one instant, then the escape delay left to pass.
std::vector<TerminalInput> Decode(const std::string& bytes, KeyDecoder decoder = KeyDecoder()) {
  std::vector<TerminalInput> out;
  for (char c : bytes) decoder.feed(static_cast<std::uint8_t>(c), 1000);
  decoder.settle(1000 + kEscapeDelayMs);
  while (decoder.hasInput()) out.push_back(decoder.take());
  return out;
}

std::vector<int> Keys(const std::string& bytes) {
  std::vector<int> keys;
  for (const TerminalInput& input : Decode(bytes)) {
    EXPECT_EQ(input.kind, TerminalInput::Key) << bytes;
    keys.push_back(input.key);
  }
  return keys;
}

struct SequenceCase {
  const char* bytes;
  std::vector<int> keys;
};

TEST(KeyDecoder, KnownSequencesAreTheirKeys) {
  const SequenceCase cases[] = {
      {"\x1b[A", {key::Up}},
      {"\x1bOB", {key::Down}},
      {"\x1b[C", {key::Right}},
      {"\x1b[D", {key::Left}},
      {"\x1b[H", {key::Home}},
      {"\x1bOF", {key::End}},
      {"\x1b[1~", {key::Home}},
      {"\x1b[4~", {key::End}},
      {"\x1b[2~", {key::Ins}},
      {"\x1b[3~", {key::Del}},
      {"\x1b[5~", {key::PgUp}},
      {"\x1b[6~", {key::PgDn}},
      {"\x1bOP", {key::F1}},
      {"\x1bOS", {-62}},
      {"\x1b[15~", {-63}},
      {"\x1b[21~", {-68}},
      {"\x1b[23~", {key::F11}},
      {"\x1b[24~", {key::F12}},
      {"\x1b[[A", {key::F1}},
      {"\x1b[[E", {-63}},  // the Linux console
      {"\x1b[Z", {key::ShiftTab}},
      {"\x1b[1;5D", {key::CtrlLeft}},
      {"\x1b[1;5C", {key::CtrlRight}},
      {"\x1b[1;5A", {key::CtrlUp}},
      {"\x1b[1;5B", {key::CtrlDown}},
      {"\x1b[1;2A", {key::Up}},  // Shift+Up
      {"\x1b[a", {key::Up}},
      {"\x1bOd", {key::CtrlLeft}},  // rxvt
      {"\x1b[5^", {key::CtrlPgUp}},
      {"\x1b[3$", {key::Del}},  // rxvt's Shift+Del, Shift+Home, Shift+F1
      {"\x1b[7$a", {key::Home, 'a'}},
      {"\x1b[11$", {key::ShiftF1}},
      {"\x1b[25~", {key::ShiftF1 - 2}},  // Shift+F3 and Shift+F10 on the Linux console
      {"\x1b[34~", {key::ShiftF1 - 9}},
      {"\x1b[1;2P", {key::ShiftF1}},
      {"\x1b[15;5~", {key::CtrlF1 - 4}},
      {"\x1b[23;5~", {key::CtrlF11}},
      {"\x1b[24;6~", {key::CtrlF12}},  // Ctrl+Shift: the Ctrl form
      {"\x1b[24;2~", {key::ShiftF12}},
      {"\x1b[1;5H", {key::CtrlHome}},
      {"\x1b[3;5~", {key::CtrlDel}},
      {"\x1b[1;2H", {key::Home}},  // Shift+Home: the PC has no code of its own
      {"\x1bOM", {key::Enter}},
      {"\x1bOq", {'1'}},  // keypad in application mode
      {"\x7f", {key::Backspace}},
      {"\x08", {key::Backspace}},
      {"\r", {key::Enter}},
      {"\n", {key::Enter}},
      {"\t", {key::Tab}},
      {"\x01", {1}},
      {"a", {'a'}},
      {" ", {key::Space}},
      {"\x1b[A\x1b[B", {key::Up, key::Down}},
  };
  for (const SequenceCase& c : cases) EXPECT_EQ(Keys(c.bytes), c.keys) << c.bytes + 1;
}

TEST(KeyDecoder, EscFollowedByAKeyIsThatKeyWithAlt) {
  const SequenceCase cases[] = {
      {"\x1bs", {-31}},  // Alt+S
      {"\x1bS", {-31}},
      {"\x1b ", {key::AltOther}},  // Alt+Space: neither Esc nor Space
      {"\x1b\r", {-28}},           // Alt+Enter
      {"\x1b\x7f", {-14}},         // Alt+Backspace
      {"\x1b"
       "1",
       {-120}},
      {"\x1b[1;3A", {-152}},  // Alt+Up
      {"\x1b[24;3~", {key::AltF12}},
      {"\x1b[6;3~", {key::AltPgDn}},
      {"\x1b\t", {key::AltTab}},
      {"\x1b"
       "0",
       {-129}},  // Alt+0 and the keys after it on the digit row
      {"\x1b=", {-131}},
      {"\x1b;", {-39}},
      {"\x1b\\", {-43}},
      {"\x1b/", {-53}},
      {"\x1b\x1b[A", {-152}},             // Alt+Up as rxvt sends it
      {"\x1b\x1b", {key::AltOther}},      // Alt+Esc
      {"\x1b\xc3\xa9", {key::AltOther}},  // Alt+é
      {"\x1bO", {-24}},                   // Alt+Shift+O, not the start of a sequence
      {"\x1b[", {-26}},
  };
  for (const SequenceCase& c : cases) EXPECT_EQ(Keys(c.bytes), c.keys) << c.bytes + 1;
}

TEST(KeyDecoder, UnknownSequencesAreIgnoredWhole) {
  const char* cases[] = {
      "\x1b[200~",      // bracketed paste start
      "\x1b[201~",      // and end
      "\x1b[M #!",      // X10 mouse press
      "\x1b[<0;10;5M",  // SGR mouse press and release
      "\x1b[<0;10;5m",
      "\x1b[?1;2c",  // a device attributes answer
      "\x1b[I",      // focus in
      "\x1b[99~",
      "\x1b[27;5;13~",                   // modifyOtherKeys
      "\x1b]11;rgb:0000/0000/0000\x07",  // OSC up to BEL
      "\x1b]0;title\x1b\\",              // OSC up to ST
      "\x1bP1$r0m\x1b\\",                // DCS
      "\x1bOz",
  };
  for (const char* bytes : cases) EXPECT_TRUE(Decode(bytes).empty()) << bytes + 1;
  // What follows an unknown sequence is read as usual.
  EXPECT_EQ(Keys("\x1b[200~ab\x1b[201~\r"), (std::vector<int>{'a', 'b', key::Enter}));
  EXPECT_EQ(Keys("\x1b]0;x\x07q"), std::vector<int>{'q'});
}

// No key has more parameter bytes than 32: a longer sequence is dropped whole, however
// its first bytes would read, and what follows it is read as usual.
TEST(KeyDecoder, OverlongSequencesAreDroppedWhole) {
  std::string home = "\x1b[1";
  while (home.size() < 43) home += ";1";
  home += "~";
  ASSERT_EQ(home.size(), 44u);
  EXPECT_TRUE(Decode(home).empty());
  EXPECT_EQ(Keys(home + "a"), std::vector<int>{'a'});
  EXPECT_TRUE(Decode("\x1bO" + std::string(40, '1') + "A").empty());
  // At the limit, still a key.
  const std::string longest = "\x1b[" + std::string(29, '0') + "1;5D";
  EXPECT_EQ(Keys(longest), std::vector<int>{key::CtrlLeft});
  EXPECT_TRUE(Decode("\x1b[0" + longest.substr(2)).empty());
}

using Inputs = std::vector<TerminalInput>;

TEST(KeyDecoder, WheelReportsScroll) {
  EXPECT_EQ(Decode("\x1b[<64;3;4M"), (Inputs{{TerminalInput::WheelUp, 0}}));
  EXPECT_EQ(Decode("\x1b[<65;3;4M"), (Inputs{{TerminalInput::WheelDown, 0}}));
  EXPECT_EQ(Decode("\x1b[M`#$"), (Inputs{{TerminalInput::WheelUp, 0}}));
  EXPECT_EQ(Decode("\x1b[Ma#$"), (Inputs{{TerminalInput::WheelDown, 0}}));
}

TEST(KeyDecoder, CtrlCQuitsAndCtrlZSuspends) {
  EXPECT_EQ(Decode("\x03"), (Inputs{{TerminalInput::Quit, 0}}));
  EXPECT_EQ(Decode("\x1a"), (Inputs{{TerminalInput::Suspend, 0}}));
}

// Typed glyphs are text: the CP437 byte they show, and never the control byte whose glyph
// they are; what CP437 lacks takes its nearest form.
TEST(KeyDecoder, TypedUnicodeIsText) {
  const SequenceCase cases[] = {
      {"\xc3\xa9", {0x82}},      // é
      {"\xc2\xbd", {0xAB}},      // ½
      {"\xe2\x95\x91", {0xBA}},  // ║
      {"\xe2\x97\x98", {}},      // ◘ (the glyph of 8) is not Backspace
      {"\xe2\x99\xaa", {}},      // ♪ (13) is not Enter
      {"\xe2\x86\x90", {'<'}},   // ← (27) is not Esc
      {"\xe2\x82\xac", {'E'}},   // €
      {"\xc5\x81", {'L'}},       // Ł
      {"\xe2\x80\x9cq\xe2\x80\x9d", {'"', 'q', '"'}},
      {"\xc5\x93", {'o', 'e'}},  // œ
      {"\xf0\x9f\x98\x80", {}},  // an emoji has no form
      {"\xe4\xb8\xad", {}},      // nor a CJK character
      {"\xc3", {}},              // an unfinished character
      {"\xc3"
       "a",
       {'a'}},
      {"\xff", {}},
  };
  for (const SequenceCase& c : cases) EXPECT_EQ(Keys(c.bytes), c.keys) << c.bytes;
}

TEST(KeyDecoder, TextInASingleByteCharacterSet) {
  TypedCharset latin1;
  latin1.utf8 = false;
  for (int b = 0xA0; b <= 0xFF; ++b) latin1.high[static_cast<std::size_t>(b - 0x80)] = static_cast<char32_t>(b);
  std::vector<int> keys;
  for (const TerminalInput& input : Decode("\xe9\r\xa3", KeyDecoder(latin1))) keys.push_back(input.key);
  EXPECT_EQ(keys, (std::vector<int>{0x82, key::Enter, 0x9C}));  // é, Enter, £
  EXPECT_TRUE(Decode("\x9b", KeyDecoder(latin1)).empty());      // a C1 byte is nothing
}

// Times: a lone Esc waits the escape delay; bytes of one key may come up to that far apart.
struct TimedByte {
  char byte;
  std::int64_t ms;
};

std::vector<int> TimedKeys(const std::vector<TimedByte>& bytes, std::int64_t endMs) {
  KeyDecoder decoder;
  std::vector<int> keys;
  auto collect = [&] {
    while (decoder.hasInput()) keys.push_back(decoder.take().key);
  };
  for (const TimedByte& b : bytes) {
    decoder.settle(b.ms);
    collect();
    decoder.feed(static_cast<std::uint8_t>(b.byte), b.ms);
    collect();
  }
  decoder.settle(endMs);
  collect();
  return keys;
}

TEST(KeyDecoder, EscapeTiming) {
  // An arrow whose bytes come 60 ms apart (over ssh) is still an arrow.
  EXPECT_EQ(TimedKeys({{'\x1b', 0}, {'[', 60}, {'A', 120}}, 1000), std::vector<int>{key::Up});
  // Esc, then a key after the delay: Esc and the key.
  EXPECT_EQ(TimedKeys({{'\x1b', 0}, {'s', 150}}, 1000), (std::vector<int>{key::Esc, 's'}));
  // Alt+S: the key within the delay.
  EXPECT_EQ(TimedKeys({{'\x1b', 0}, {'s', 40}}, 1000), std::vector<int>{-31});
  // A lone Esc is Esc once the delay is over, not before.
  EXPECT_TRUE(TimedKeys({{'\x1b', 0}}, kEscapeDelayMs - 1).empty());
  EXPECT_EQ(TimedKeys({{'\x1b', 0}}, kEscapeDelayMs), std::vector<int>{key::Esc});
  // A sequence cut off by a pause is dropped; what comes after is read anew.
  EXPECT_EQ(TimedKeys({{'\x1b', 0}, {'[', 10}, {'1', 20}, {'x', 300}}, 1000), std::vector<int>{'x'});
  KeyDecoder decoder;
  EXPECT_FALSE(decoder.settleDueMs());
  decoder.feed(0x1b, 500);
  EXPECT_EQ(decoder.settleDueMs(), 500 + kEscapeDelayMs);
}

}  // namespace
}  // namespace platform
