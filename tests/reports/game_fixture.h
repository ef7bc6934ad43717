// Game records for the report tests: one complete 18-hole game and the byte image of a
// game file built from records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/bytes.h"
#include "store/records.h"

namespace reports_test {

// 85 strokes on OAK HILL (par 36 + 36), NET 73, 9 greens, 32 putts, 3 of 8 fairways.
inline store::GameRecord SampleGame() {
  store::GameRecord g;
  g.PlayerIndex = 12.5f;
  g.GreensInReg = 9;
  g.TotalPutts = 32;
  g.Par3Holes = 10;
  g.FairwayHoles = 8;
  g.FairwaysHit = 3;
  g.SandSaves = 2;
  g.GameDate = store::Padded("06/05/95", 10);
  g.CourseName = store::Padded("OAK HILL", 18);
  g.City = store::Padded("Springfield", 18);
  g.State = "IL";
  g.Partner = store::Padded("Sam Smith", 30);
  g.GreenFee = 25.0f;
  g.CartFee = 12.5f;
  g.NinesCode = "FB@18";
  g.HolesPlayed = 18.0f;
  g.TotalStrokes = 85.0f;
  g.Birdies = 1;
  g.Pars = 6;
  g.Bogeys = 8;
  g.DoubleBogeys = 2;
  g.TripleBogeys = 1;
  // The average is over all 18 holes: 85 / 18 is about 4.72.
  g.StrokesPerHole = 85.0f / 18.0f;
  g.RateGreens = 7;
  g.RateFairways = 6;
  g.RateLayout = 8;
  g.RateFacilities = 5;
  g.RatePersonnel = 9;
  g.RateOverall = 7;
  const std::int16_t pars[18] = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
  const std::int16_t strokes[18] = {5, 4, 4, 6, 5, 4, 3, 6, 5, 5, 4, 4, 6, 5, 4, 3, 7, 5};
  for (std::size_t h = 0; h < 18; ++h) g.Holes[h] = {pars[h], strokes[h]};
  // The totals of each nine are the sums of the arrays above: 5+4+4+6+5+4+3+6+5 = 42 strokes on
  // the front and 43 on the back, together the 85 in TotalStrokes. A change to a hole has to be
  // carried into these fields by hand.
  g.FrontPar = 36;
  g.FrontStrokes = 42;
  g.BackPar = 36;
  g.BackStrokes = 43;
  g.ParPlayed = 72;
  // 85 strokes less the course handicap of 12 leave 73, about 4.06 a hole.
  g.NetScore = 73.0f;
  g.NetPerHole = 73.0f / 18.0f;
  g.CourseHandicap = 12;
  g.WriterTag = store::kGameWriterTag;
  g.SavedFlag = 1;
  return g;
}

// Encodes the games in the order given and joins them with no header or separator; an empty list
// gives an empty file.
inline std::vector<std::uint8_t> FileOf(const std::vector<store::GameRecord>& games) {
  std::vector<std::uint8_t> bytes;
  for (const auto& g : games) {
    auto record = g.Encode();
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

}  // namespace reports_test
