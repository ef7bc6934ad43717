#include <gtest/gtest.h>

#include <string>

#include "rules/classify_hole.h"

namespace {

using store::GameRecord;

// The class a hole lands in, as one letter: I hole in one, D double eagle, E eagle,
// B birdie, P par, b bogey, d double bogey, t triple bogey, o other, . none.
char ClassOf(int par, int strokes, int& par3) {
  GameRecord g;
  rules::ClassifyHole(g, par, strokes);
  par3 = g.Par3Holes;
  const std::pair<std::int16_t, char> counters[] = {{g.HolesInOne, 'I'},   {g.DoubleEagles, 'D'}, {g.Eagles, 'E'},
                                                    {g.Birdies, 'B'},      {g.Pars, 'P'},         {g.Bogeys, 'b'},
                                                    {g.DoubleBogeys, 'd'}, {g.TripleBogeys, 't'}, {g.Others, 'o'}};
  char found = '.';
  int total = 0;
  for (auto [count, letter] : counters) {
    total += count;
    if (count) found = letter;
  }
  EXPECT_LE(total, 1) << "par " << par << ", strokes " << strokes;
  return found;
}

TEST(ClassifyHole, EveryParFrom0To7AndStrokesFrom1To10) {
  // Row p: the class of 1 to 10 strokes on a par p.
  const char* expected[8] = {
      "..........",  // 0
      "..........",  // 1
      "..........",  // 2
      "IBPbdtoooo",  // 3: one stroke is an ace, not an eagle
      "IEBPbdtooo",  // 4: one stroke is an ace, not a double eagle
      ".DEBPbdtoo",  // 5: one stroke, four under, has no class
      "..DEBPbdto",  // 6
      "..........",  // 7
  };
  for (int par = 0; par <= 7; ++par) {
    std::string got;
    for (int strokes = 1; strokes <= 10; ++strokes) {
      int par3 = 0;
      got.push_back(ClassOf(par, strokes, par3));
      EXPECT_EQ(par3, par == 3 ? 1 : 0) << "par " << par << ", strokes " << strokes;
    }
    EXPECT_EQ(got, expected[par]) << "par " << par;
  }
}

}  // namespace
