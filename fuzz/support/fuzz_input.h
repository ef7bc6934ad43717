// Reading a fuzzer's bytes as the pieces a harness needs: small numbers, chunks of bytes
// and a key script for the headless console. Running short of bytes yields zeros, so
// every input, however short, makes a complete run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless_console.h"

namespace fuzzing {

class FuzzInput {
 public:
  explicit FuzzInput(std::span<const std::uint8_t> data) : data_(data) {}

  std::uint8_t byte();
  std::uint16_t word();  // little-endian
  // Up to n bytes (fewer when the input runs out).
  std::span<const std::uint8_t> take(std::size_t n);
  std::span<const std::uint8_t> rest();
  bool empty() const { return at_ >= data_.size(); }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
};

// The key (or clock step) that one fuzz byte stands for. 0 moves the clock on by one
// second so the menu's clock ticks; 0x80-0xBF are the extended keys; every other byte is
// the character of that code.
void ScriptKey(platform::HeadlessConsole& con, std::uint8_t b);
// The extended key that a byte from 0x80 to 0xBF stands for in a key script.
int ExtendedKey(std::uint8_t b);
// At most maxKeys keys of the bytes scripted in order.
void ScriptKeys(platform::HeadlessConsole& con, std::span<const std::uint8_t> bytes, std::size_t maxKeys);

// A text made of the bytes as CP437 characters.
std::string AsText(std::span<const std::uint8_t> bytes);

// Thrown when a property of the code under test does not hold. Nothing in the program
// catches it, so under the fuzzer it ends the run and the input is kept; a test can
// expect it not to be thrown.
struct CheckFailed : std::logic_error {
  using std::logic_error::logic_error;
};
[[noreturn]] void Fail(const std::string& what);
inline void Check(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

}  // namespace fuzzing
