// The version 5 player file (one 4-byte record: the handicap index) as the current
// 128-byte player record.
#pragma once

#include <cstdint>
#include <span>

#include "store/records.h"

namespace convert {

inline constexpr std::size_t kV5PlayerLength = 4;

// Written into the name field of a converted player record; nothing reads it.
inline constexpr const char* kConvertedPlayerName = "Player record converted from version 5 by HOPLET v1.0";

// v5 is record 1 of the old file; missing bytes (an empty file) read as zero.
store::PlayerRecord ConvertPlayerRecord(std::span<const std::uint8_t> v5);

}  // namespace convert
