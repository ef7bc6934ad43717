// The bytes a terminal sends, turned into the PC's key codes (platform/keys.h) and the few
// events the front end handles itself. Escape sequences are read whole: a known one is its
// key, an unknown one (any CSI or SS3 sequence, OSC/DCS strings, paste markers, mouse
// reports other than the wheel, a sequence longer than any key's) is ignored whole, and Esc followed by a key is that
// key with Alt. Only an Esc that nothing follows within the escape delay is Esc. Typed text is decoded in the
// terminal's character set and becomes CP437 (transliterated where CP437 has no such character).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace platform {

struct TerminalInput {
  enum Kind { Key, Quit, Suspend, WheelUp, WheelDown };
  Kind kind = Key;
  int key = 0;  // the PC key code when kind is Key
  bool operator==(const TerminalInput&) const = default;
};

// How typed text is encoded: UTF-8, or one byte a character with the Unicode character of
// each byte from 0x80 up (0 where the byte means nothing).
struct TypedCharset {
  bool utf8 = true;
  std::array<char32_t, 128> high{};
};

// Long enough for the bytes of one key to cross a network link (ssh sends them 60 ms
// apart at worst in practice), short enough that a lone Esc still acts at once.
inline constexpr int kEscapeDelayMs = 100;

class KeyDecoder {
 public:
  explicit KeyDecoder(TypedCharset charset = {}) : charset_(charset) {}

  // One byte as it arrived, at a time in milliseconds of a steady clock.
  void feed(std::uint8_t byte, std::int64_t nowMs);
  // Time has passed: what has waited the escape delay with nothing after it is settled
  // (a lone Esc becomes Esc, an unfinished sequence is dropped).
  void settle(std::int64_t nowMs);
  // When settle should next run, or nullopt when nothing waits.
  std::optional<std::int64_t> settleDueMs() const;

  bool hasInput() const { return !ready_.empty(); }
  TerminalInput take();

 private:
  enum class State { Ground, Escape, Csi, Ss3, LinuxFunction, X10Mouse, String, StringEscape, Utf8 };

  void ground(std::uint8_t byte);
  void escape(std::uint8_t byte);
  void csi(std::uint8_t byte);
  void ss3(std::uint8_t byte);
  void text(char32_t cp);
  void control(std::uint8_t byte);
  void emit(TerminalInput input);
  void emitKey(int key);
  void keepSequenceByte(std::uint8_t byte);
  void finishCsi(char final);
  void finishMouse(int button, bool press);
  void reset() {
    state_ = State::Ground;
    alt_ = false;
    overlong_ = false;
    sequence_.clear();
  }

  TypedCharset charset_;
  State state_ = State::Ground;
  bool alt_ = false;       // an Esc came before the key being read
  std::string sequence_;   // parameter and intermediate bytes read so far
  bool overlong_ = false;  // more of them came than any key has: the sequence makes no key
  char32_t utf8Char_ = 0;
  int utf8Left_ = 0;
  std::int64_t lastByteMs_ = 0;
  std::deque<TerminalInput> ready_;
};

}  // namespace platform
