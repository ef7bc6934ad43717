// `--handicap`'s output: the index from the game records as a table of the most recent
// 20 scores for a terminal of 80 columns, or every score as one JSON object.
#pragma once

#include <string>
#include <vector>

#include "rules/world_handicap.h"

namespace exporting {

struct HandicapListing {
  std::vector<std::string> fileNames;    // UTF-8, in the order named
  std::vector<rules::Round> rounds;      // in file order
  std::vector<std::string> courseNames;  // each round's, UTF-8 without its padding
  rules::HandicapHistory history;
};

std::string HandicapText(const HandicapListing& listing);
// {"index": x|null, "low_index": x|null, "scores": [...]}, a score to a line.
std::string HandicapJson(const HandicapListing& listing);

}  // namespace exporting
