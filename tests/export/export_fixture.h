// Data folders of known bytes for the export tests, and a way to run the real program on
// them with the output and the exit status collected.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/records.h"

namespace export_test {

// A game as the add-game screens save it, with the given course, holes and strokes.
store::GameRecord Game(const std::string& course, float holes, float strokes, float net);

std::vector<std::uint8_t> FileOf(const std::vector<store::GameRecord>& games);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::string ReadText(const std::filesystem::path& path);

// Two seasons: CARD_LAN.DAT (a CP437 partner, a partner "<b>&", a NaN and a huge fee, a
// record marked 2, a partner with a comma and quotes) and card2026.dat (lower case, with a
// 9-hole game and a trailing partial record); COURSE.DAT of two courses; PLAYER.DAT.
struct Seasons {
  std::vector<store::GameRecord> first, second;
};
Seasons WriteSeasons(const std::filesystem::path& folder);

struct Run {
  int status = -1;
  std::string out, err;
};
// Runs `command` with sh in `folder`, standard output and error collected.
Run RunIn(const std::filesystem::path& folder, const std::string& command);

// The program and the folder of this test's scripts.
std::string Cardlan();
std::filesystem::path ScriptFolder();
// Quoted for sh.
std::string Quoted(const std::string& text);

}  // namespace export_test
