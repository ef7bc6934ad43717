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
// The parameter bytes of the longest sequence read: no key has more, so a longer one is
// dropped whole at its final byte.
constexpr std::size_t kLongestKept = 32;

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

// The Linux console's F1 to F5: ESC [ [ A to E.
constexpr int kLinuxConsoleFunctionKeys[] = {key::F1, key::F2, key::F3, key::F4, key::F5};

// The PC's code for a key held with Shift, Ctrl or Alt; 0 where it has none (then Shift
// and Ctrl give the key itself, as a Shift+arrow is an arrow on the PC too, and Alt gives
// AltOther).
struct ModifiedKey {
  int key;
  int shift;
  int ctrl;
  int alt;
};
constexpr ModifiedKey kModifiedKeys[] = {
    {key::F1, key::ShiftF1, key::CtrlF1, key::AltF1},
    {key::F2, key::ShiftF2, key::CtrlF2, key::AltF2},
    {key::F3, key::ShiftF3, key::CtrlF3, key::AltF3},
    {key::F4, key::ShiftF4, key::CtrlF4, key::AltF4},
    {key::F5, key::ShiftF5, key::CtrlF5, key::AltF5},
    {key::F6, key::ShiftF6, key::CtrlF6, key::AltF6},
    {key::F7, key::ShiftF7, key::CtrlF7, key::AltF7},
    {key::F8, key::ShiftF8, key::CtrlF8, key::AltF8},
    {key::F9, key::ShiftF9, key::CtrlF9, key::AltF9},
    {key::F10, key::ShiftF10, key::CtrlF10, key::AltF10},
    {key::F11, key::ShiftF11, key::CtrlF11, key::AltF11},
    {key::F12, key::ShiftF12, key::CtrlF12, key::AltF12},
    {key::Home, 0, key::CtrlHome, key::AltHome},
    {key::Up, 0, key::CtrlUp, key::AltUp},
    {key::PgUp, 0, key::CtrlPgUp, key::AltPgUp},
    {key::Left, 0, key::CtrlLeft, key::AltLeft},
    {key::Right, 0, key::CtrlRight, key::AltRight},
    {key::End, 0, key::CtrlEnd, key::AltEnd},
    {key::Down, 0, key::CtrlDown, key::AltDown},
    {key::PgDn, 0, key::CtrlPgDn, key::AltPgDn},
    {key::Ins, 0, key::CtrlIns, key::AltIns},
    {key::Del, 0, key::CtrlDel, key::AltDel},
    {key::Backspace, 0, 0, key::AltBackspace},
    {key::Enter, 0, 0, key::AltEnter},
    {key::Tab, 0, 0, key::AltTab},
};

const ModifiedKey* ModifiedFormsOf(int k) {
  for (const ModifiedKey& forms : kModifiedKeys) {
    if (forms.key == k) return &forms;
  }
  return nullptr;
}

// The rows of the PC keyboard that Alt gives codes to: minus the scan code of the row's
// first key, one less for each key after it (the digit row has Alt codes of its own).
struct KeyboardRow {
  const char* keys;
  int firstScanCode;
};
constexpr KeyboardRow kKeyboardRows[] = {
    {"1234567890-=", 120}, {"qwertyuiop[]", 16}, {"asdfghjkl;'`", 30}, {"\\", 43}, {"zxcvbnm,./", 44},
};

// The PC's code for an extended key held with Ctrl (or Shift), the key itself where it has
// none.
int WithCtrlOrShift(int k, const Modifiers& m) {
  const ModifiedKey* forms = ModifiedFormsOf(k);
  if (forms == nullptr) return k;
  if (m.ctrl) return forms->ctrl != 0 ? forms->ctrl : k;
  if (m.shift) return forms->shift != 0 ? forms->shift : k;
  return k;
}

// The PC's code for a key held with Alt: the scan codes of the letter, digit and
// punctuation keys and the Alt forms of the extended keys; AltOther for the rest.
int WithAlt(int k) {
  if (k >= 'A' && k <= 'Z') k += 'a' - 'A';
  for (const KeyboardRow& row : kKeyboardRows) {
    for (int i = 0; row.keys[i] != '\0'; ++i) {
      if (row.keys[i] == k) return -(row.firstScanCode + i);
    }
  }
  const ModifiedKey* forms = ModifiedFormsOf(k);
  return forms != nullptr && forms->alt != 0 ? forms->alt : key::AltOther;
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

// The keys of `CSI n ~` (VT220 and xterm). The Linux console and rxvt send Shift+F3 to
// Shift+F10 as F13 to F20 (their Shift+F1 and Shift+F2 are F11 and F12).
struct TildeKeyCode {
  int number;
  int key;
};
constexpr TildeKeyCode kTildeKeys[] = {
    {1, key::Home},     {2, key::Ins},      {3, key::Del},       {4, key::End},      {5, key::PgUp},
    {6, key::PgDn},     {7, key::Home},     {8, key::End},       {11, key::F1},      {12, key::F2},
    {13, key::F3},      {14, key::F4},      {15, key::F5},       {17, key::F6},      {18, key::F7},
    {19, key::F8},      {20, key::F9},      {21, key::F10},      {23, key::F11},     {24, key::F12},
    {25, key::ShiftF3}, {26, key::ShiftF4}, {28, key::ShiftF5},  {29, key::ShiftF6}, {31, key::ShiftF7},
    {32, key::ShiftF8}, {33, key::ShiftF9}, {34, key::ShiftF10},
};

// The key of `CSI n ~`, 0 for an unknown n.
int TildeKey(int n) {
  for (const TildeKeyCode& code : kTildeKeys) {
    if (code.number == n) return code.key;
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
    case 'Q': return key::F2;
    case 'R': return key::F3;
    case 'S': return key::F4;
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
      if (byte >= 'A' && byte <= 'E') emitKey(kLinuxConsoleFunctionKeys[byte - 'A']);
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
    keepSequenceByte(byte);
  } else if (IsFinal(byte)) {
    finishCsi(static_cast<char>(byte));
  } else {
    // A control byte or text cuts the sequence short; it counts as itself.
    reset();
    ground(byte);
  }
}

void KeyDecoder::keepSequenceByte(std::uint8_t byte) {
  if (sequence_.size() < kLongestKept)
    sequence_.push_back(static_cast<char>(byte));
  else
    overlong_ = true;
}

void KeyDecoder::finishCsi(char final) {
  const std::string params = sequence_;
  const bool alt = alt_;
  const bool overlong = overlong_;
  reset();
  if (overlong) return;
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
    keepSequenceByte(byte);
    return;
  }
  if (!IsFinal(byte)) {
    reset();
    ground(byte);
    return;
  }
  const Modifiers m = ModifiersOf(sequence_.empty() ? 1 : Parameters(sequence_)[0]);
  const bool alt = alt_;
  const bool overlong = overlong_;
  reset();
  if (overlong) return;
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
  constexpr int kWheelUpButton = 64;
  constexpr int kWheelDownButton = 65;
  const int b = button & ~kModifierAndMotionBits;
  if (press && b == kWheelUpButton) emit({TerminalInput::WheelUp, 0});
  if (press && b == kWheelDownButton) emit({TerminalInput::WheelDown, 0});
}

void KeyDecoder::emitKey(int k) {
  if (alt_) k = WithAlt(k);
  reset();
  ready_.push_back({TerminalInput::Key, k});
}

void KeyDecoder::emit(TerminalInput input) { ready_.push_back(input); }

}  // namespace platform
