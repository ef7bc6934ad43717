/*
 * Adds up game records and derives the averages from the finished sums. SummarizeGames passes over
 * the records once, feeding each to SummaryTotals::add and counting the 18-hole games, then calls
 * ComputeAverages. The test for 18 holes must stay the same in both places, because that count
 * divides the sums add keeps for those games.
 */
#include "rules/summary_figures.h"

#include "rules/game_figures.h"

namespace rules {

namespace {

// A quotient of the summary, in single precision; 0 without a divisor.
float Average(float sum, float count) { return count == 0.0f ? 0.0f : sum / count; }

}  // namespace

void SummaryTotals::add(const store::GameRecord& g) {
  holes += g.HolesPlayed;
  strokes += g.TotalStrokes;
  if (g.HolesPlayed == 18.0f) {
    strokes18 += g.TotalStrokes;
    net18 += g.NetScore;
  }
  greenFees += g.GreenFee;
  cartFees += g.CartFee;
  holesInOne += g.HolesInOne;
  doubleEagles += g.DoubleEagles;
  eagles += g.Eagles;
  birdies += g.Birdies;
  pars += g.Pars;
  bogeys += g.Bogeys;
  doubleBogeys += g.DoubleBogeys;
  tripleBogeys += g.TripleBogeys;
  others += g.Others;
  putts += g.TotalPutts;
  fairwayHoles += g.FairwayHoles;
  greens += g.GreensInReg;
  fairwaysHit += g.FairwaysHit;
  sandSaves += g.SandSaves;
}

SummaryAverages ComputeAverages(const SummaryTotals& t, int eighteenHoleCount) {
  SummaryAverages a;
  float holes18 = static_cast<float>(18 * eighteenHoleCount);
  if (eighteenHoleCount > 0) {
    // Games of 80 and 90 strokes give 170 * 18 / 36 = 85.
    a.stroke = t.strokes18 * 18.0f / holes18;
    a.netStroke = t.net18 * 18.0f / holes18;
    a.netPerHole = t.net18 / holes18;
  }
  a.perHole = Average(t.strokes, t.holes);
  // Taken from the sums, so longer games weigh more: 9 greens of 18 holes and 9 of 9 give 18 of
  // 27, 67, not the 75 midway between 50 and 100.
  a.greensPercent = WholePercentage(static_cast<double>(t.greens), t.holes);
  a.fairwaysPercent = WholePercentage(static_cast<double>(t.fairwaysHit), static_cast<double>(t.fairwayHoles));
  a.putting = Average(static_cast<float>(t.putts), t.holes);
  return a;
}

SummaryFigures SummarizeGames(std::span<const store::GameRecord> games) {
  SummaryFigures f;
  for (const auto& g : games) {
    ++f.games;
    if (g.HolesPlayed == 18.0f) ++f.eighteenHoleGames;
    f.totals.add(g);
  }
  f.averages = ComputeAverages(f.totals, f.eighteenHoleGames);
  return f;
}

}  // namespace rules
