// Data files for the shell's tests: game and course files of a given make-up.
#pragma once

#include <cstdint>
#include <vector>

#include "store/bytes.h"
#include "store/records.h"

namespace shell_test {

// A game file: `eighteen` games of 18 holes, then `nine` games of 9 holes.
inline std::vector<std::uint8_t> GameFileBytes(int eighteen, int nine = 0) {
  std::vector<std::uint8_t> bytes;
  for (int n = 1; n <= eighteen + nine; ++n) {
    store::GameRecord g;
    g.GameDate = "06/05/1995";
    g.CourseName = "COURSE " + std::to_string(n);
    g.HolesPlayed = n <= eighteen ? 18.0f : 9.0f;
    g.TotalStrokes = static_cast<float>(70 + n);
    g.SavedFlag = 1;
    auto b = g.Encode();
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  return bytes;
}

inline std::vector<std::uint8_t> CourseFileBytes(int count) {
  std::vector<std::uint8_t> bytes;
  for (int n = 1; n <= count; ++n) {
    store::CourseRecord c;
    c.CourseName = store::Padded("COURSE " + std::to_string(n), 18);
    c.City = store::Padded("Springfield", 18);
    c.FrontPar = 36;
    c.BackPar = 36;
    c.CoursePar = 72;
    c.Rating = 70.5f;
    c.Slope = 113;
    c.SavedFlag = 1;
    auto b = c.Encode();
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  return bytes;
}

}  // namespace shell_test
