/*
 * Rewrites version 5 game records in the current layout, working on bytes in memory. Each slot is
 * decoded through the field table, completed with values the old layout lacks, and encoded onto
 * the end of the output. The statistics of each finished record are handed to the next, so records
 * must be converted in file order.
 */
#include "convert/game_conversion.h"

#include <cstring>
#include <string_view>

#include "convert/v5_game_fields.h"
#include "store/record_codec.h"
#include "toolkit/number_format.h"

namespace convert {

namespace {

// Where the current layout keeps its writer tag.
constexpr std::size_t kWriterTagAt = store::FieldNamed<store::GameRecord>(store::kGameFields, "writer_tag").offset;

// Par 3 holes and fairway holes add up to the round: 2 + 7 = 9 here, 4 + 14 = 18 below.
constexpr CarriedStatistics kNineHoleStatistics{5, 20, 2, 7, 3};
constexpr CarriedStatistics kEighteenHoleStatistics{10, 40, 4, 14, 7};

// Exact comparison works because 9 and 18 have exact float values. A 12-hole record after an
// 18-hole one takes 10, 40, 4, 14, 7; as the first record it takes zeros.
CarriedStatistics StatisticsFor(float holesPlayed, const CarriedStatistics& previous) {
  if (holesPlayed == 9.0f) return kNineHoleStatistics;
  if (holesPlayed == 18.0f) return kEighteenHoleStatistics;
  return previous;
}

void SetStatistics(store::GameRecord& g, const CarriedStatistics& s) {
  g.GreensInReg = s.GreensInReg;
  g.TotalPutts = s.TotalPutts;
  g.Par3Holes = s.Par3Holes;
  g.FairwayHoles = s.FairwayHoles;
  g.FairwaysHit = s.FairwaysHit;
}

// Rounded, not truncated: converted records have always carried the rounded mean.
std::int16_t MeanRating(const store::GameRecord& g) {
  const int sum = g.RateGreens + g.RateFairways + g.RateLayout + g.RateFacilities + g.RatePersonnel;
  // Ratings adding up to 18 give 3.6, stored as 4.
  return static_cast<std::int16_t>(toolkit::RoundHalfEven(static_cast<float>(sum) / 5.0f));
}

}  // namespace

CarriedStatistics StatisticsOf(const store::GameRecord& g) {
  return {g.GreensInReg, g.TotalPutts, g.Par3Holes, g.FairwayHoles, g.FairwaysHit};
}

store::GameRecord ConvertGameRecord(std::span<const std::uint8_t> v5, float playerIndex,
                                    const CarriedStatistics& previous) {
  store::GameRecord g = store::DecodeFields<store::GameRecord>(v5.first(kV5GameLength), kV5GameFields);
  g.PlayerIndex = playerIndex;
  // Needs the five ratings decoded above.
  g.RateOverall = MeanRating(g);
  SetStatistics(g, StatisticsFor(g.HolesPlayed, previous));
  g.SandSaves = 0;
  g.WriterTag = store::kConvertedWriterTag;
  return g;
}

std::vector<std::uint8_t> ConvertGameFile(std::span<const std::uint8_t> v5File, float playerIndex) {
  // Integer division drops the partial record: 600 bytes hold 2 records, and the last 88 are
  // ignored.
  std::size_t count = v5File.size() / kV5GameLength;
  std::vector<std::uint8_t> converted;
  converted.reserve(count * store::GameRecord::kLength);
  CarriedStatistics carried;
  for (std::size_t i = 0; i < count; ++i) {
    store::GameRecord g = ConvertGameRecord(v5File.subspan(i * kV5GameLength, kV5GameLength), playerIndex, carried);
    carried = StatisticsOf(g);
    auto bytes = g.Encode();
    converted.insert(converted.end(), bytes.begin(), bytes.end());
  }
  return converted;
}

bool HoldsCurrentLayout(std::span<const std::uint8_t> gameFile) {
  // The bound keeps the tag read inside a complete record; an empty file has none and gives false.
  for (std::size_t at = 0; at + kV5GameLength <= gameFile.size(); at += kV5GameLength) {
    std::string_view tag(reinterpret_cast<const char*>(gameFile.data() + at + kWriterTagAt),
                         store::kGameWriterTagWidth);
    if (tag == store::kGameWriterTag || tag == store::kConvertedWriterTag) return true;
  }
  return false;
}

}  // namespace convert
