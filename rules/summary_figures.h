// The figures of the game summary (totals, averages and percentages over a game file),
// apart from their drawing, so that the summary screen and the season report agree.
#pragma once

#include <cstdint>
#include <span>

#include "store/records.h"

namespace rules {

// Sums over a game file. The reals are float so that every addition is rounded to
// single precision, as the figures have always been added up.
struct SummaryTotals {
  float holes = 0, strokes = 0, strokes18 = 0, net18 = 0, greenFees = 0, cartFees = 0;
  // The counts are summed in 64 bits: two games of 20000 putts already pass the 16 bits
  // of the fields they add up.
  std::int64_t holesInOne = 0, doubleEagles = 0, eagles = 0, birdies = 0, pars = 0;
  std::int64_t bogeys = 0, doubleBogeys = 0, tripleBogeys = 0, others = 0;
  std::int64_t putts = 0, fairwayHoles = 0, greens = 0, fairwaysHit = 0, sandSaves = 0;

  void add(const store::GameRecord& g);
};

struct SummaryAverages {
  float stroke = 0, netStroke = 0, perHole = 0, netPerHole = 0, putting = 0;
  float greensPercent = 0, fairwaysPercent = 0;
};

// The averages of the totals; the three of 18-hole games only are 0 without such a game.
SummaryAverages ComputeAverages(const SummaryTotals& t, int eighteenHoleCount);

// Everything the summary shows about one game file.
struct SummaryFigures {
  int games = 0;
  int eighteenHoleGames = 0;  // HolesPlayed exactly 18, as the shell counts them
  SummaryTotals totals;
  SummaryAverages averages;
};

SummaryFigures SummarizeGames(std::span<const store::GameRecord> games);

}  // namespace rules
