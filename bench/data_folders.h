// The folders the benchmark runs the golf log in: empty, with a few records under
// lower-case file names (as copied from a DOS disk), and crowded with other files.
#pragma once

#include <string>

namespace bench {

// A new empty folder under /tmp.
std::string FreshFolder();

// course.dat with two courses, card_lan.dat with three 18-hole games, player.dat.
void WriteFewRecords(const std::string& folder);

// `count` empty files besides the data files.
void AddOtherFiles(const std::string& folder, int count);

}  // namespace bench
