#include "store/records.h"

#include "store/bytes.h"

namespace store {

Bytes128 CourseRecord::Encode() const {
  Bytes128 b{};
  PutText(b, 0, kCourseNameWidth, CourseName);
  PutText(b, 18, kCityWidth, City);
  PutText(b, 36, kStateWidth, State);
  PutInt16(b, 38, CoursePar);
  PutFloat(b, 40, Rating);
  PutFloat(b, 44, Slope);
  PutInt16(b, 48, FrontPar);
  PutInt16(b, 50, BackPar);
  for (std::size_t h = 0; h < 18; ++h) PutInt16(b, 52 + 2 * h, HolePar[h]);
  PutText(b, 88, kCourseWriterTagWidth, WriterTag);
  PutInt16(b, 126, SavedFlag);
  return b;
}

CourseRecord CourseRecord::Decode(std::span<const std::uint8_t> b) {
  CourseRecord r;
  r.CourseName = GetText(b, 0, kCourseNameWidth);
  r.City = GetText(b, 18, kCityWidth);
  r.State = GetText(b, 36, kStateWidth);
  r.CoursePar = GetInt16(b, 38);
  r.Rating = GetFloat(b, 40);
  r.Slope = GetFloat(b, 44);
  r.FrontPar = GetInt16(b, 48);
  r.BackPar = GetInt16(b, 50);
  for (std::size_t h = 0; h < 18; ++h) r.HolePar[h] = GetInt16(b, 52 + 2 * h);
  r.WriterTag = GetText(b, 88, kCourseWriterTagWidth);
  r.SavedFlag = GetInt16(b, 126);
  return r;
}

Bytes128 PlayerRecord::Encode() const {
  Bytes128 b{};
  PutFloat(b, 0, Index);
  PutText(b, 4, kPlayerNameWidth, PlayerName);
  PutInt16(b, 126, IndexSaved);
  return b;
}

PlayerRecord PlayerRecord::Decode(std::span<const std::uint8_t> b) {
  PlayerRecord r;
  r.Index = GetFloat(b, 0);
  r.PlayerName = GetText(b, 4, kPlayerNameWidth);
  r.IndexSaved = GetInt16(b, 126);
  return r;
}

Bytes256 GameRecord::Encode() const {
  Bytes256 b{};
  PutFloat(b, 0, PlayerIndex);
  PutInt16(b, 4, GreensInReg);
  PutInt16(b, 6, TotalPutts);
  PutInt16(b, 8, Par3Holes);
  PutInt16(b, 10, FairwayHoles);
  PutInt16(b, 12, FairwaysHit);
  PutInt16(b, 14, SandSaves);
  PutText(b, 16, kGameDateWidth, GameDate);
  PutText(b, 26, kCourseNameWidth, CourseName);
  PutText(b, 44, kCityWidth, City);
  PutText(b, 62, kStateWidth, State);
  PutText(b, 64, kPartnerWidth, Partner);
  PutFloat(b, 94, GreenFee);
  PutFloat(b, 98, CartFee);
  PutText(b, 102, kNinesCodeWidth, NinesCode);
  PutFloat(b, 107, HolesPlayed);
  PutFloat(b, 111, TotalStrokes);
  const std::int16_t counters[9] = {HolesInOne, DoubleEagles, Eagles,       Birdies, Pars,
                                    Bogeys,     DoubleBogeys, TripleBogeys, Others};
  for (std::size_t i = 0; i < 9; ++i) PutInt16(b, 115 + 2 * i, counters[i]);
  PutFloat(b, 133, StrokesPerHole);
  const std::int16_t ratings[6] = {RateGreens, RateFairways, RateLayout, RateFacilities, RatePersonnel, RateOverall};
  for (std::size_t i = 0; i < 6; ++i) PutInt16(b, 137 + 2 * i, ratings[i]);
  for (std::size_t h = 0; h < 18; ++h) {
    PutInt16(b, 149 + 4 * h, Holes[h].Par);
    PutInt16(b, 151 + 4 * h, Holes[h].Strokes);
  }
  PutInt16(b, 221, FrontPar);
  PutInt16(b, 223, FrontStrokes);
  PutInt16(b, 225, BackPar);
  PutInt16(b, 227, BackStrokes);
  PutInt16(b, 229, ParPlayed);
  PutFloat(b, 231, NetScore);
  PutFloat(b, 235, NetPerHole);
  PutInt16(b, 239, CourseHandicap);
  PutText(b, 241, kGameWriterTagWidth, WriterTag);
  PutInt16(b, 254, SavedFlag);
  return b;
}

GameRecord GameRecord::Decode(std::span<const std::uint8_t> b) {
  GameRecord r;
  r.PlayerIndex = GetFloat(b, 0);
  r.GreensInReg = GetInt16(b, 4);
  r.TotalPutts = GetInt16(b, 6);
  r.Par3Holes = GetInt16(b, 8);
  r.FairwayHoles = GetInt16(b, 10);
  r.FairwaysHit = GetInt16(b, 12);
  r.SandSaves = GetInt16(b, 14);
  r.GameDate = GetText(b, 16, kGameDateWidth);
  r.CourseName = GetText(b, 26, kCourseNameWidth);
  r.City = GetText(b, 44, kCityWidth);
  r.State = GetText(b, 62, kStateWidth);
  r.Partner = GetText(b, 64, kPartnerWidth);
  r.GreenFee = GetFloat(b, 94);
  r.CartFee = GetFloat(b, 98);
  r.NinesCode = GetText(b, 102, kNinesCodeWidth);
  r.HolesPlayed = GetFloat(b, 107);
  r.TotalStrokes = GetFloat(b, 111);
  std::int16_t* counters[9] = {&r.HolesInOne, &r.DoubleEagles, &r.Eagles,       &r.Birdies, &r.Pars,
                               &r.Bogeys,     &r.DoubleBogeys, &r.TripleBogeys, &r.Others};
  for (std::size_t i = 0; i < 9; ++i) *counters[i] = GetInt16(b, 115 + 2 * i);
  r.StrokesPerHole = GetFloat(b, 133);
  std::int16_t* ratings[6] = {&r.RateGreens,     &r.RateFairways,  &r.RateLayout,
                              &r.RateFacilities, &r.RatePersonnel, &r.RateOverall};
  for (std::size_t i = 0; i < 6; ++i) *ratings[i] = GetInt16(b, 137 + 2 * i);
  for (std::size_t h = 0; h < 18; ++h) {
    r.Holes[h].Par = GetInt16(b, 149 + 4 * h);
    r.Holes[h].Strokes = GetInt16(b, 151 + 4 * h);
  }
  r.FrontPar = GetInt16(b, 221);
  r.FrontStrokes = GetInt16(b, 223);
  r.BackPar = GetInt16(b, 225);
  r.BackStrokes = GetInt16(b, 227);
  r.ParPlayed = GetInt16(b, 229);
  r.NetScore = GetFloat(b, 231);
  r.NetPerHole = GetFloat(b, 235);
  r.CourseHandicap = GetInt16(b, 239);
  r.WriterTag = GetText(b, 241, kGameWriterTagWidth);
  r.SavedFlag = GetInt16(b, 254);
  return r;
}

}  // namespace store
