#include "convert/game_conversion.h"

#include <cstring>
#include <string_view>

#include "store/bytes.h"
#include "toolkit/number_format.h"

namespace convert {

namespace {

using store::GetFloat;
using store::GetInt16;
using store::GetText;

// Version 5 record offsets.
constexpr std::size_t kV5Date = 4, kV5Course = 14, kV5City = 32, kV5State = 50, kV5Partner = 52;
constexpr std::size_t kV5GreenFee = 82, kV5CartFee = 86, kV5Nines = 90, kV5Holes = 95, kV5Strokes = 99;
constexpr std::size_t kV5Classes = 103, kV5StrokesPerHole = 121, kV5Ratings = 125, kV5HoleScores = 137;
constexpr std::size_t kV5FrontPar = 209, kV5FrontStrokes = 211, kV5BackPar = 213, kV5BackStrokes = 215;
constexpr std::size_t kV5ParPlayed = 217, kV5Status = 219, kV5Net = 242, kV5NetPerHole = 246;
constexpr std::size_t kV5CourseHandicap = 254;

// Where the current layout keeps its writer tag.
constexpr std::size_t kWriterTagAt = 241;

constexpr CarriedStatistics kNineHoleStatistics{5, 20, 2, 7, 3};
constexpr CarriedStatistics kEighteenHoleStatistics{10, 40, 4, 14, 7};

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

void CopyClassCounts(std::span<const std::uint8_t> v5, store::GameRecord& g) {
  std::int16_t* counts[] = {&g.HolesInOne, &g.DoubleEagles, &g.Eagles,       &g.Birdies, &g.Pars,
                            &g.Bogeys,     &g.DoubleBogeys, &g.TripleBogeys, &g.Others};
  for (std::size_t i = 0; i < std::size(counts); ++i) *counts[i] = GetInt16(v5, kV5Classes + 2 * i);
}

void CopyRatings(std::span<const std::uint8_t> v5, store::GameRecord& g) {
  std::int16_t* ratings[] = {&g.RateGreens, &g.RateFairways, &g.RateLayout, &g.RateFacilities, &g.RatePersonnel};
  int sum = 0;
  for (std::size_t i = 0; i < std::size(ratings); ++i) {
    *ratings[i] = GetInt16(v5, kV5Ratings + 2 * i);
    sum += *ratings[i];
  }
  // Rounded, not truncated: converted records have always carried the rounded mean.
  float mean = static_cast<float>(sum) / 5.0f;
  g.RateOverall = static_cast<std::int16_t>(toolkit::RoundHalfEven(mean));
}

void CopyHoles(std::span<const std::uint8_t> v5, store::GameRecord& g) {
  for (std::size_t h = 0; h < g.Holes.size(); ++h) {
    g.Holes[h].Par = GetInt16(v5, kV5HoleScores + 4 * h);
    g.Holes[h].Strokes = GetInt16(v5, kV5HoleScores + 4 * h + 2);
  }
}

}  // namespace

CarriedStatistics StatisticsOf(const store::GameRecord& g) {
  return {g.GreensInReg, g.TotalPutts, g.Par3Holes, g.FairwayHoles, g.FairwaysHit};
}

store::GameRecord ConvertGameRecord(std::span<const std::uint8_t> v5, float playerIndex,
                                    const CarriedStatistics& previous) {
  v5 = v5.first(kV5GameLength);
  store::GameRecord g;
  g.PlayerIndex = playerIndex;
  g.GameDate = GetText(v5, kV5Date, store::kGameDateWidth);
  g.CourseName = GetText(v5, kV5Course, store::kCourseNameWidth);
  g.City = GetText(v5, kV5City, store::kCityWidth);
  g.State = GetText(v5, kV5State, store::kStateWidth);
  g.Partner = GetText(v5, kV5Partner, store::kPartnerWidth);
  g.GreenFee = GetFloat(v5, kV5GreenFee);
  g.CartFee = GetFloat(v5, kV5CartFee);
  g.NinesCode = GetText(v5, kV5Nines, store::kNinesCodeWidth);
  g.HolesPlayed = GetFloat(v5, kV5Holes);
  g.TotalStrokes = GetFloat(v5, kV5Strokes);
  CopyClassCounts(v5, g);
  g.StrokesPerHole = GetFloat(v5, kV5StrokesPerHole);
  CopyRatings(v5, g);
  CopyHoles(v5, g);
  g.FrontPar = GetInt16(v5, kV5FrontPar);
  g.FrontStrokes = GetInt16(v5, kV5FrontStrokes);
  g.BackPar = GetInt16(v5, kV5BackPar);
  g.BackStrokes = GetInt16(v5, kV5BackStrokes);
  g.ParPlayed = GetInt16(v5, kV5ParPlayed);
  g.NetScore = GetFloat(v5, kV5Net);
  g.NetPerHole = GetFloat(v5, kV5NetPerHole);
  g.CourseHandicap = GetInt16(v5, kV5CourseHandicap);
  SetStatistics(g, StatisticsFor(g.HolesPlayed, previous));
  g.SandSaves = 0;
  g.WriterTag = store::kConvertedWriterTag;
  g.SavedFlag = GetInt16(v5, kV5Status);
  return g;
}

std::vector<std::uint8_t> ConvertGameFile(std::span<const std::uint8_t> v5File, float playerIndex) {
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
  for (std::size_t at = 0; at + kV5GameLength <= gameFile.size(); at += kV5GameLength) {
    std::string_view tag(reinterpret_cast<const char*>(gameFile.data() + at + kWriterTagAt),
                         store::kGameWriterTagWidth);
    if (tag == store::kGameWriterTag || tag == store::kConvertedWriterTag) return true;
  }
  return false;
}

}  // namespace convert
