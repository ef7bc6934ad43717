#include "rules/classify_hole.h"

namespace rules {

namespace {

// The class counter for a score of `over` strokes against par (-3 double eagle .. +3
// triple bogey, above that other); nullptr below double eagle.
std::int16_t* CounterFor(store::GameRecord& g, int over) {
  if (over > 3) return &g.Others;
  switch (over) {
    case -3: return &g.DoubleEagles;
    case -2: return &g.Eagles;
    case -1: return &g.Birdies;
    case 0: return &g.Pars;
    case 1: return &g.Bogeys;
    case 2: return &g.DoubleBogeys;
    case 3: return &g.TripleBogeys;
    default: return nullptr;
  }
}

}  // namespace

void ClassifyHole(store::GameRecord& game, int currentPar, int currentStrokes) {
  if (currentPar < 3 || currentPar > 6 || currentStrokes < 1) return;
  std::int16_t* counter = nullptr;
  // A single stroke on a par 3 or 4 is an ace, not an eagle or double eagle.
  if (currentStrokes == 1 && currentPar <= 4) {
    counter = &game.HolesInOne;
  } else {
    counter = CounterFor(game, currentStrokes - currentPar);
  }
  if (counter == nullptr) return;
  ++*counter;
  if (currentPar == 3) ++game.Par3Holes;
}

}  // namespace rules
