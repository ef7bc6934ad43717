#include "platform/terminal/keys.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/keys.h"
#include "platform/text/cp437.h"

namespace platform {

namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr std::uint8_t kBell = 0x07;
constexpr std::uint8_t kCancel = 0x18;
constexpr std::uint8_t kSubstitute = 0x1A;
constexpr std::uint8_t kDelete = 0x7F;
constexpr int kCtrlC = 3;
constexpr int kCtrlZ = 26;
constexpr std::size_t kLongestKept = 32;  // parameter bytes kept; a longer sequence is unknown anyway

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8).
struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

Modifiers ModifiersOf(int parameter) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  return {(bits & 1) != 0, (bits & (2 | 8)) != 0, (bits & 4) != 0};
}

int FunctionKey(int n) {  // n = 1..12
  return n <= 10 ? key::F1 - (n - 1) : key::F11 - (n - 11);
}

int FunctionNumber(int k) {
  if (k <= key::F1 && k > key::F1 - 10) return key::F1 - k + 1;
  if (k == key::F11 || k == key::F12) return key::F11 - k + 11;
  return 0;
}

// The PC's code for an extended key held with Ctrl (or Shift), the key itself where it has
// none (a Shift+arrow is an arrow on the PC too).
int WithCtrlOrShift(int k, const Modifiers& m) {
  if (const int f = FunctionNumber(k)) {
    if (m.ctrl) return f <= 10 ? key::CtrlF1 - (f - 1) : -137 - (f - 11);
    if (m.shift) return f <= 10 ? key::ShiftF1 - (f - 1) : -135 - (f - 11);
    return k;
  }
  if (!m.ctrl) return k;
  switch (k) {
    case key::Left: return key::CtrlLeft;
    case key::Right: return key::CtrlRight;
    case key::Up: return key::CtrlUp;
    case key::Down: return key::CtrlDown;
    case key::Home: return key::CtrlHome;
    case key::End: return key::CtrlEnd;
    case key::PgUp: return key::CtrlPgUp;
    case key::PgDn: return key::CtrlPgDn;
    case key::Ins: return key::CtrlIns;
    case key::Del: return key::CtrlDel;
    default: return k;
  }
}

// The PC's code for a key held with Alt: the scan codes of the letter, digit and
// punctuation keys and of the extended keys; AltOther for the rest.
int WithAlt(int k) {
  static constexpr char kRows[][11] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr int kRowScan[] = {16, 30, 44};
  if (k >= 'A' && k <= 'Z') k += 'a' - 'A';
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; kRows[row][i] != '\0'; ++i) {
      if (kRows[row][i] == k) return -(kRowScan[row] + i);
    }
  }
  if (k >= '1' && k <= '9') return -(120 + k - '1');
  if (const int f = FunctionNumber(k)) return f <= 10 ? key::AltF1 - (f - 1) : -139 - (f - 11);
  switch (k) {
    case '0': return -129;
    case '-': return -130;
    case '=': return -131;
    case '[': return -26;
    case ']': return -27;
    case ';': return -39;
    case '\'': return -40;
    case '`': return -41;
    case '\\': return -43;
    case ',': return -51;
    case '.': return -52;
    case '/': return -53;
    case key::Backspace: return -14;
    case key::Enter: return -28;
    case key::Tab: return -165;
    case key::Home: return -151;
    case key::Up: return -152;
    case key::PgUp: return -153;
    case key::Left: return -155;
    case key::Right: return -157;
    case key::End: return -159;
    case key::Down: return -160;
    case key::PgDn: return -161;
    case key::Ins: return -162;
    case key::Del: return -163;
    default: return key::AltOther;
  }
}

std::vector<int> Parameters(std::string_view text) {
  std::vector<int> values;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    int value = 0;
    std::from_chars(text.data() + start, text.data() + end, value);
    values.push_back(value);
    if (end == text.size()) return values;
    start = end + 1;
  }
}

// The key of `CSI n ~` (VT220 and xterm), 0 for an unknown n.
int TildeKey(int n) {
  switch (n) {
    case 1:
    case 7: return key::Home;
    case 2: return key::Ins;
    case 3: return key::Del;
    case 4:
    case 8: return key::End;
    case 5: return key::PgUp;
    case 6: return key::PgDn;
    case 23: return key::F11;
    case 24: return key::F12;
    default: break;
  }
  if (n >= 11 && n <= 15) return FunctionKey(n - 10);
  if (n >= 17 && n <= 21) return FunctionKey(n - 11);
  // The Linux console and rxvt send Shift+F3 to Shift+F10 as F13 to F20 (their Shift+F1
  // and Shift+F2 are F11 and F12).
  static constexpr int kF13ToF20[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i) {
    if (kF13ToF20[i] == n) return key::ShiftF1 - (i + 2);
  }
  return 0;
}

// The key of a sequence ending in a letter, after CSI or SS3; 0 for an unknown one.
int LetterKey(char final) {
  switch (final) {
    case 'A': return key::Up;
    case 'B': return key::Down;
    case 'C': return key::Right;
    case 'D': return key::Left;
    case 'H': return key::Home;
    case 'F': return key::End;
    case 'P': return key::F1;
    case 'Q': return FunctionKey(2);
    case 'R': return FunctionKey(3);
    case 'S': return FunctionKey(4);
    default: return 0;
  }
}

bool IsFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool IsParameterOrIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x3F; }

}  // namespace

TerminalInput KeyDecoder::take() {
  TerminalInput input = ready_.front();
  ready_.pop_front();
  return input;
}

std::optional<std::int64_t> KeyDecoder::settleDueMs() const {
  if (state_ == State::Ground) return std::nullopt;
  return lastByteMs_ + kEscapeDelayMs;
}

void KeyDecoder::settle(std::int64_t nowMs) {
  if (state_ == State::Ground || nowMs - lastByteMs_ < kEscapeDelayMs) return;
  const State state = state_;
  const bool alt = alt_;
  const bool bare = sequence_.empty();
  reset();
  // An Esc with nothing after it, or Alt with the key that would have started a sequence.
  if (state == State::Escape) {
    emit({TerminalInput::Key, alt ? key::AltOther : key::Esc});
  } else if (state == State::Csi && bare) {
    emit({TerminalInput::Key, WithAlt('[')});
  } else if (state == State::Ss3 && bare) {
    emit({TerminalInput::Key, WithAlt('O')});
  }
}

void KeyDecoder::feed(std::uint8_t byte, std::int64_t nowMs) {
  settle(nowMs);
  lastByteMs_ = nowMs;
  switch (state_) {
    case State::Ground: ground(byte); break;
    case State::Escape: escape(byte); break;
    case State::Csi: csi(byte); break;
    case State::Ss3: ss3(byte); break;
    case State::LinuxFunction:
      reset();
      if (byte >= 'A' && byte <= 'E') emitKey(FunctionKey(byte - 'A' + 1));
      break;
    case State::X10Mouse:
      sequence_.push_back(static_cast<char>(byte));
      if (sequence_.size() == 3) {
        const int button = static_cast<std::uint8_t>(sequence_[0]) - 32;
        reset();
        finishMouse(button, true);
      }
      break;
    case State::String:
      if (byte == kBell || byte == kCancel || byte == kSubstitute) reset();
      if (byte == kEsc) state_ = State::StringEscape;
      break;
    case State::StringEscape:
      // ESC \ ends the string; any other escape ends it too and is read as its own.
      reset();
      if (byte != '\\') {
        state_ = State::Escape;
        escape(byte);
      }
      break;
    case State::Utf8:
      if ((byte & 0xC0) != 0x80) {
        reset();
        ground(byte);
        break;
      }
      utf8Char_ = (utf8Char_ << 6) | (byte & 0x3F);
      if (--utf8Left_ == 0) {
        state_ = State::Ground;
        text(utf8Char_);
      }
      break;
  }
}

void KeyDecoder::ground(std::uint8_t byte) {
  if (byte == kEsc) {
    state_ = State::Escape;
  } else if (byte < 0x20 || byte == kDelete) {
    control(byte);
  } else if (byte < 0x80) {
    text(byte);
  } else if (!charset_.utf8) {
    if (const char32_t cp = charset_.high[byte - 0x80])
      text(cp);
    else
      reset();
  } else if (byte >= 0xC2 && byte <= 0xF4) {
    state_ = State::Utf8;
    utf8Left_ = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    utf8Char_ = byte & (0x3F >> utf8Left_);
  } else {
    reset();  // not a first byte of UTF-8
  }
}

void KeyDecoder::escape(std::uint8_t byte) {
  switch (byte) {
    case kEsc:
      if (alt_) emit({TerminalInput::Key, key::AltOther});  // Alt+Esc, then a new Esc
      alt_ = !alt_;
      return;
    case '[': state_ = State::Csi; return;
    case 'O': state_ = State::Ss3; return;
    case ']':
    case 'P':
    case '_':
    case '^':
    case 'X':
      state_ = State::String;  // OSC, DCS, APC, PM, SOS: up to BEL or ESC backslash
      return;
    default:
      state_ = State::Ground;  // the key that follows, with Alt
      alt_ = true;
      ground(byte);
  }
}

void KeyDecoder::csi(std::uint8_t byte) {
  if (sequence_.empty() && byte == '[') {
    state_ = State::LinuxFunction;  // the Linux console's F1-F5: ESC [ [ A..E
  } else if (sequence_.empty() && byte == 'M') {
    state_ = State::X10Mouse;
  } else if (byte == '$' && !sequence_.empty() && sequence_.find_first_not_of("0123456789") == std::string::npos) {
    finishCsi('$');  // rxvt's Shift form of `CSI n ~`; elsewhere '$' is an intermediate byte
  } else if (IsParameterOrIntermediate(byte)) {
    if (sequence_.size() < kLongestKept) sequence_.push_back(static_cast<char>(byte));
  } else if (IsFinal(byte)) {
    finishCsi(static_cast<char>(byte));
  } else {
    // A control byte or text cuts the sequence short; it counts as itself.
    reset();
    ground(byte);
  }
}

void KeyDecoder::finishCsi(char final) {
  const std::string params = sequence_;
  const bool alt = alt_;
  reset();
  if (!params.empty() && params[0] == '<') {
    if (final == 'M' || final == 'm') finishMouse(Parameters(params.substr(1))[0], final == 'M');
    return;
  }
  // Private markers and intermediate bytes make no key (a device's answer, a mode report).
  if (params.find_first_not_of("0123456789;") != std::string::npos) return;
  const std::vector<int> p = Parameters(params);
  int base = 0;
  Modifiers m;
  switch (final) {
    case '~':
    case '^':
    case '$':
    case '@':
      base = TildeKey(p[0]);  // 0 for the paste markers 200 and 201 as for any other unknown n
      m = ModifiersOf(p.size() > 1 ? p[1] : 1);
      m.ctrl = m.ctrl || final == '^' || final == '@';  // rxvt's Ctrl and Ctrl+Shift forms
      m.shift = m.shift || final == '$' || final == '@';
      break;
    case 'Z': base = key::ShiftTab; break;
    case 'a':
    case 'b':
    case 'c':
    case 'd':  // rxvt's Shift+arrows
      base = LetterKey(static_cast<char>(final - 'a' + 'A'));
      break;
    default: base = LetterKey(final); m = ModifiersOf(p.size() > 1 ? p[1] : 1);
  }
  if (base == 0) return;
  alt_ = alt || m.alt;
  emitKey(WithCtrlOrShift(base, m));
}

void KeyDecoder::ss3(std::uint8_t byte) {
  if (byte >= '0' && byte <= '9') {
    if (sequence_.size() < kLongestKept) sequence_.push_back(static_cast<char>(byte));
    return;
  }
  if (!IsFinal(byte)) {
    reset();
    ground(byte);
    return;
  }
  const Modifiers m = ModifiersOf(sequence_.empty() ? 1 : Parameters(sequence_)[0]);
  const bool alt = alt_;
  reset();
  int k = LetterKey(static_cast<char>(byte));
  if (byte == 'M') k = key::Enter;                                     // keypad Enter
  if (byte == 'X') k = '=';                                            // keypad =
  if (byte >= 'j' && byte <= 'y') k = "*+,-./0123456789"[byte - 'j'];  // keypad in application mode
  if (byte >= 'a' && byte <= 'd') {                                    // rxvt's Ctrl+arrows
    k = WithCtrlOrShift(LetterKey(static_cast<char>(byte - 'a' + 'A')), {false, false, true});
  }
  if (k == 0) return;
  alt_ = alt || m.alt;
  emitKey(WithCtrlOrShift(k, m));
}

void KeyDecoder::control(std::uint8_t byte) {
  switch (byte) {
    case kCtrlC:
      reset();
      emit({TerminalInput::Quit, 0});
      return;
    case kCtrlZ:
      reset();
      emit({TerminalInput::Suspend, 0});
      return;
    case kDelete: emitKey(key::Backspace); return;
    case '\n':
    case '\r': emitKey(key::Enter); return;
    case 0: reset(); return;  // Ctrl+Space: the PC has no key code for it
    default: emitKey(byte);   // Ctrl+letter as the PC delivers it (1-26), Tab, Backspace
  }
}

void KeyDecoder::text(char32_t cp) {
  if (alt_) {
    emitKey(cp < 0x80 ? static_cast<int>(cp) : key::AltOther);
    return;
  }
  for (char c : Cp437TextOf(cp)) emitKey(static_cast<std::uint8_t>(c));
}

void KeyDecoder::finishMouse(int button, bool press) {
  constexpr int kModifierAndMotionBits = 4 | 8 | 16 | 32;
  const int b = button & ~kModifierAndMotionBits;
  if (press && b == 64) emit({TerminalInput::WheelUp, 0});
  if (press && b == 65) emit({TerminalInput::WheelDown, 0});
}

void KeyDecoder::emitKey(int k) {
  if (alt_) k = WithAlt(k);
  reset();
  ready_.push_back({TerminalInput::Key, k});
}

void KeyDecoder::emit(TerminalInput input) { ready_.push_back(input); }

}  // namespace platform
