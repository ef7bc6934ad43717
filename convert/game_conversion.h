// Version 5 game records rewritten in the current 256-byte game record layout. Pure
// functions over bytes: no files, no screen.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "convert/v5_game_fields.h"
#include "store/records.h"

namespace convert {

// The statistics a version 5 record does not hold. Records of 9 or 18 holes get fixed
// typical values; any other record keeps those of the record converted before it.
struct CarriedStatistics {
  std::int16_t GreensInReg = 0;
  std::int16_t TotalPutts = 0;
  std::int16_t Par3Holes = 0;
  std::int16_t FairwayHoles = 0;
  std::int16_t FairwaysHit = 0;
};

CarriedStatistics StatisticsOf(const store::GameRecord& record);

// One version 5 record (256 bytes) as a current game record; playerIndex is the index of
// the converted player file (0 without one), previous the statistics of the record before.
store::GameRecord ConvertGameRecord(std::span<const std::uint8_t> v5, float playerIndex,
                                    const CarriedStatistics& previous);

// A whole version 5 game file: every complete record converted in order; a trailing
// partial record is dropped.
std::vector<std::uint8_t> ConvertGameFile(std::span<const std::uint8_t> v5File, float playerIndex);

// True when any complete record of the file carries the writer tag of the current program
// or of this converter: the file is already converted and must not be read as version 5.
bool HoldsCurrentLayout(std::span<const std::uint8_t> gameFile);

}  // namespace convert
