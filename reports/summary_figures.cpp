/*
 * Adds up the stored games one by one and derives the averages from the finished sums. Games of
 * any length feed the per-hole and percentage figures, while the stroke and net averages rest on
 * 18-hole games alone.
 */
#include "reports/summary_figures.h"

#include "reports/game_view.h"

namespace reports {

namespace {

// The counts are summed in 16 bits like the fields they add up; no file this program
// writes comes near the limit.
void AddTo(std::int16_t& sum, std::int16_t value) { sum = static_cast<std::int16_t>(sum + value); }

// A quotient of the summary, in single precision; 0 without a divisor.
float Average(float sum, float count) { return count == 0.0f ? 0.0f : sum / count; }

}  // namespace

void SummaryTotals::add(const store::GameRecord& g) {
  holes += g.HolesPlayed;
  strokes += g.TotalStrokes;
  // A 9-hole game stops at the general sums. SummarizeGames counts games by this same test, and
  // the two must agree or the 18-hole averages divide by the wrong number.
  if (g.HolesPlayed == 18.0f) {
    strokes18 += g.TotalStrokes;
    net18 += g.NetScore;
  }
  greenFees += g.GreenFee;
  cartFees += g.CartFee;
  AddTo(holesInOne, g.HolesInOne);
  AddTo(doubleEagles, g.DoubleEagles);
  AddTo(eagles, g.Eagles);
  AddTo(birdies, g.Birdies);
  AddTo(pars, g.Pars);
  AddTo(bogeys, g.Bogeys);
  AddTo(doubleBogeys, g.DoubleBogeys);
  AddTo(tripleBogeys, g.TripleBogeys);
  AddTo(others, g.Others);
  AddTo(putts, g.TotalPutts);
  AddTo(fairwayHoles, g.FairwayHoles);
  AddTo(greens, g.GreensInReg);
  AddTo(fairwaysHit, g.FairwaysHit);
  AddTo(sandSaves, g.SandSaves);
}

SummaryAverages ComputeAverages(const SummaryTotals& t, int eighteenHoleCount) {
  SummaryAverages a;
  float holes18 = static_cast<float>(18 * eighteenHoleCount);
  // Without an 18-hole game the three figures keep their initial values, which avoids dividing by
  // zero.
  if (eighteenHoleCount > 0) {
    // Rounds of 80 and 90 give 170 * 18 / 36 = 85 strokes a round.
    a.stroke = t.strokes18 * 18.0f / holes18;
    a.netStroke = t.net18 * 18.0f / holes18;
    a.netPerHole = t.net18 / holes18;
  }
  a.perHole = Average(t.strokes, t.holes);
  a.greensPercent = WholePercentage(t.greens, t.holes);
  // Measured against the holes counted for fairways, not all holes played.
  a.fairwaysPercent = WholePercentage(t.fairwaysHit, t.fairwayHoles);
  a.putting = Average(t.putts, t.holes);
  return a;
}

SummaryFigures SummarizeGames(std::span<const store::GameRecord> games) {
  SummaryFigures f;
  for (const auto& g : games) {
    ++f.games;
    if (g.HolesPlayed == 18.0f) ++f.eighteenHoleGames;
    f.totals.add(g);
  }
  // Must follow the loop, since it needs the complete sums and count.
  f.averages = ComputeAverages(f.totals, f.eighteenHoleGames);
  return f;
}

}  // namespace reports
