/*
 * Deals out a fuzzer's bytes through one cursor, so each read starts where the last ended and the
 * order of calls decides what a byte means. Bytes taken this way can then drive a console, one key
 * or clock step each, and a failed check prints its reason before throwing.
 */
#include "fuzz/support/fuzz_input.h"

#include <array>
#include <cstdio>

#include "platform/keys.h"

namespace fuzzing {

std::uint8_t FuzzInput::byte() { return at_ < data_.size() ? data_[at_++] : 0; }

std::uint16_t FuzzInput::word() {
  // The low byte is read in its own statement to fix the order: 34 12 gives 0x1234.
  std::uint16_t low = byte();
  return static_cast<std::uint16_t>(low | (byte() << 8));
}

std::span<const std::uint8_t> FuzzInput::take(std::size_t n) {
  std::size_t start = std::min(at_, data_.size());
  std::size_t count = std::min(n, data_.size() - start);
  at_ = start + count;
  return data_.subspan(start, count);
}

std::span<const std::uint8_t> FuzzInput::rest() { return take(data_.size()); }

namespace {

namespace key = platform::key;

constexpr std::array<int, 20> kExtendedKeys = {
    key::Up, key::Down, key::Left, key::Right, key::Home, key::End, key::PgUp, key::PgDn, key::Ins, key::Del,
    -59,     -60,       -61,       -62,        -63,       -64,      -65,       -66,       -67,      -68};

}  // namespace

// The table repeats every 20 bytes: 0x80 and 0x94 both give Up, 0x8A gives -59.
int ExtendedKey(std::uint8_t b) { return kExtendedKeys[(b - 0x80) % kExtendedKeys.size()]; }

void ScriptKey(platform::HeadlessConsole& con, std::uint8_t b) {
  if (b == 0) {
    con.advance(1000);
  } else if (b >= 0x80 && b <= 0xBF) {
    con.keys({ExtendedKey(b)});
  } else {
    con.keys({b});
  }
}

void ScriptKeys(platform::HeadlessConsole& con, std::span<const std::uint8_t> bytes, std::size_t maxKeys) {
  // A clock step uses up one of maxKeys too.
  for (std::size_t i = 0; i < bytes.size() && i < maxKeys; ++i) ScriptKey(con, bytes[i]);
}

std::string AsText(std::span<const std::uint8_t> bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  throw CheckFailed(what);
}

}  // namespace fuzzing
