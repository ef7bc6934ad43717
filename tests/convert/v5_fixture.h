// Version 5 data built byte by byte, as the old program laid it out, for the converter's
// tests.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace convert_testing {

// Assembles 256-byte game records in memory from numbers and text placed at fixed byte offsets.
// The setters return the record itself, so calls chain, and a later call overwrites what an
// earlier one put at the same offset. FrontNineGame fills a whole record that GameOfHoles then
// varies, and FileOf joins records into the bytes of a file. Offsets are not checked, so callers
// must stay inside the 256 bytes.
struct V5Game {
  std::array<std::uint8_t, 256> bytes{};

  // Low byte first whatever the host's byte order; -2 becomes FE FF.
  V5Game& int16(std::size_t at, std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    bytes[at] = static_cast<std::uint8_t>(u & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(u >> 8);
    return *this;
  }
  // Stores the float's bit pattern low byte first: 9.0f is 0x41100000, so holesPlayed(9.0f) puts
  // 00 00 10 41 at 95 to 98.
  V5Game& real(std::size_t at, float v) {
    auto u = std::bit_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
    return *this;
  }
  V5Game& text(std::size_t at, std::size_t width, std::string_view t) {
    // Blanks go in first so that a short text ends up padded; a longer one is cut at the width and
    // cannot spill into the next field.
    std::memset(bytes.data() + at, ' ', width);
    std::memcpy(bytes.data() + at, t.data(), std::min(width, t.size()));
    return *this;
  }
  V5Game& holesPlayed(float holes) { return real(95, holes); }
  V5Game& ratings(std::array<std::int16_t, 5> r) {
    for (std::size_t i = 0; i < r.size(); ++i) int16(125 + 2 * i, r[i]);
    return *this;
  }
};

// A front-nine game with a distinct value in every field, so a field copied to the wrong
// place shows; the bytes the old layout does not use hold 0xEE.
inline V5Game FrontNineGame() {
  V5Game g;
  // Must come before the setters, as it overwrites the whole record.
  g.bytes.fill(0xEE);
  g.text(4, 10, "06/04/95").text(14, 18, "PINE HOLLOW").text(32, 18, "Springfield").text(50, 2, "IL");
  g.text(52, 30, "Chris Partner").real(82, 25.5f).real(86, 12.25f).text(90, 5, "F@@09");
  g.holesPlayed(9.0f).real(99, 45.0f);
  for (std::size_t i = 0; i < 9; ++i) g.int16(103 + 2 * i, static_cast<std::int16_t>(i + 1));
  g.real(121, 5.0f).ratings({7, 8, 9, 10, 6});
  for (std::size_t h = 0; h < 18; ++h) {
    // Four bytes per hole, two numbers each: hole index 17 writes at 205 and 207, ending just
    // before 209.
    g.int16(137 + 4 * h, static_cast<std::int16_t>(3 + h % 3));
    g.int16(139 + 4 * h, static_cast<std::int16_t>(20 + h));
  }
  g.int16(209, 36).int16(211, 45).int16(213, 35).int16(215, 0).int16(217, 36);
  g.int16(219, 2).real(242, 38.5f).real(246, 4.25f).int16(254, 7);
  return g;
}

inline V5Game GameOfHoles(float holes) { return FrontNineGame().holesPlayed(holes); }

inline std::vector<std::uint8_t> FileOf(std::initializer_list<V5Game> games, std::size_t trailing = 0) {
  std::vector<std::uint8_t> file;
  for (const auto& g : games) file.insert(file.end(), g.bytes.begin(), g.bytes.end());
  // A count that is not a multiple of 256 leaves the file ending in a partial record.
  file.insert(file.end(), trailing, 0x55);
  return file;
}

inline std::vector<std::uint8_t> PlayerV5(float index) {
  auto u = std::bit_cast<std::uint32_t>(index);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
          static_cast<std::uint8_t>(u >> 24)};
}

}  // namespace convert_testing
