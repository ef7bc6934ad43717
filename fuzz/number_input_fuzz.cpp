// Number entry: keys typed into InputNumber on the headless console, and the typed digits
// read back through ParseNumber, RoundHalfEven and ToInteger.
//
// Input: one byte for the prompt's length, the prompt, then the keys.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_input.h"
#include "platform/headless_console.h"
#include "platform/keys.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace {

using fuzzing::Check;

// The room of an answer: every line is asked from column 1 (the start, or the row after
// the last answer) behind the prompt, up to column 80; a prompt that fills its row puts
// the answer on the next one.
std::size_t Room(std::size_t promptLength) {
  std::size_t used = promptLength % 80;
  return used == 0 ? 80 : 80 - used;
}

// The lines the typed keys make, read as the line input reads them: Enter ends a line;
// typing inserts at the cursor, at most `room` characters; Left, Right, Home and End move;
// Backspace erases before the cursor, Del at it, Ctrl+U all before it, Esc the line.
std::vector<std::string> TypedLines(std::span<const std::uint8_t> keys, std::size_t room) {
  namespace key = platform::key;
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  for (std::uint8_t b : keys) {
    if (b == 0) continue;  // clock steps
    int k = b;
    if (b >= 0x80 && b <= 0xBF) k = fuzzing::ExtendedKey(b);
    if (k == key::Enter) {
      lines.push_back(line);
      line.clear();
      at = 0;
    } else if (k == key::Backspace) {
      if (at > 0) line.erase(--at, 1);
    } else if (k == key::Del) {
      if (at < line.size()) line.erase(at, 1);
    } else if (k == 21) {
      line.erase(0, at);
      at = 0;
    } else if (k == key::Esc) {
      line.clear();
      at = 0;
    } else if (k == key::Left) {
      if (at > 0) --at;
    } else if (k == key::Right) {
      if (at < line.size()) ++at;
    } else if (k == key::Home) {
      at = 0;
    } else if (k == key::End) {
      at = line.size();
    } else if (k >= 32 && line.size() < room) {
      line.insert(at++, 1, static_cast<char>(k));
    }
  }
  return lines;
}

// What InputNumber keeps of a line.
std::string KeptDigits(const std::string& line) {
  std::string kept;
  for (char c : line) {
    if ((c >= '0' && c <= '9') || c == '.') kept.push_back(c);
    if (c == 'l' || c == 'L') kept.push_back('1');
    if (c == 'o' || c == 'O') kept.push_back('0');
  }
  return kept;
}

// The value of the longest leading decimal number, worked out digit by digit.
long double ExpectedValue(const std::string& digits) {
  long double whole = 0, fraction = 0, scale = 1;
  bool point = false, anyDigit = false;
  for (char c : digits) {
    if (c == '.') {
      if (point) break;
      point = true;
      continue;
    }
    anyDigit = true;
    if (point) {
      scale /= 10;
      fraction += (c - '0') * scale;
    } else {
      whole = whole * 10 + (c - '0');
    }
  }
  return anyDigit ? whole + fraction : 0;
}

void CheckValue(const std::string& digits) {
  double value = toolkit::ParseNumber(digits);
  Check(std::isfinite(value) && value >= 0, "a typed number is finite and not negative");
  long double expected = ExpectedValue(digits);
  Check(std::fabs(static_cast<long double>(value) - expected) <= expected * 1e-12L,
        "ParseNumber(\"" + digits + "\") reads the leading decimal number");

  double rounded = toolkit::RoundHalfEven(value);
  Check(std::fabs(rounded - value) <= 0.5, "rounding moves at most one half");
  if (std::fabs(rounded - value) == 0.5) Check(std::fmod(rounded, 2.0) == 0.0, "a half rounds to even");

  auto whole = toolkit::ToInteger(value);
  Check(whole.has_value() == (rounded <= 32767.0), "ToInteger refuses exactly what does not fit");
  if (whole) Check(*whole == rounded, "ToInteger gives the rounded value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput in({data, size});
  std::string prompt = fuzzing::AsText(in.take(in.byte() % 100));
  auto keys = in.rest();

  platform::HeadlessConsole con;
  fuzzing::ScriptKeys(con, keys, keys.size());
  std::vector<std::string> answers;
  try {
    for (;;) {
      answers.push_back(toolkit::InputNumber(con, prompt));
      auto& s = con.screen();
      Check(s.cursorRow() >= 1 && s.cursorRow() <= s.rows() && s.cursorCol() >= 1 && s.cursorCol() <= 80,
            "the cursor stays on the screen");
    }
  } catch (const platform::ScriptExhausted&) {
  }

  std::vector<std::string> expected;
  for (const auto& line : TypedLines(keys, Room(prompt.size())))
    if (line.find(',') == std::string::npos) expected.push_back(KeptDigits(line));
  Check(answers == expected, "InputNumber keeps the digits and points of every line without a comma, as edited");
  for (const auto& digits : answers) CheckValue(digits);
  return 0;
}
