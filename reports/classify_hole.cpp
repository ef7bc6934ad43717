#include "reports/classify_hole.h"

namespace reports {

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

void ClassifyHole(store::GameRecord& game, int CurrentPar, int CurrentStrokes) {
  if (CurrentPar < 3 || CurrentPar > 6 || CurrentStrokes < 1) return;
  std::int16_t* counter = nullptr;
  // A single stroke on a par 3 or 4 is an ace, not an eagle or double eagle.
  if (CurrentStrokes == 1 && CurrentPar <= 4) {
    counter = &game.HolesInOne;
  } else {
    counter = CounterFor(game, CurrentStrokes - CurrentPar);
  }
  if (counter == nullptr) return;
  ++*counter;
  if (CurrentPar == 3) ++game.Par3Holes;
}

}  // namespace reports
