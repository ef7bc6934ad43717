// The file names and command lines the whole-program targets pick from by one input byte;
// shared with the seed maker so its inputs name the files they mean.
#pragma once

#include <array>

namespace fuzzing {

inline constexpr std::array<const char*, 16> kCardlanFileNames = {
    "CARD_LAN.DAT", "card_lan.dat", "COURSE.DAT", "course.dat", "PLAYER.DAT",  "player.dat",
    "GAMES.DAT",    "games.dat",    "RECORD.$!$", "COURSE.$!$", "XGAMESX.!$!", "XCOURSEX.!$!",
    "Course.Dat",   "xgamesx.!$!",  "NOTES.TXT",  "ROUND2"};
inline constexpr std::array<const char*, 8> kCardlanCommandLines = {
    "", "games.dat", "  Games.Dat  ", "CARD_LAN.DAT", "card_lan.dat", "ROUND2", "", ""};

inline constexpr std::array<const char*, 13> kHopletFileNames = {
    "CARD_LAN.DAT", "card_lan.dat", "PLAYER.DAT", "player.dat", "COURSE.DAT",   "CARD_LAN.~!~", "CARD_LAN.$~$",
    "PLAYER.NEW",   "PLAYER.OLD",   "GAMES.DAT",  "games.dat",  "card_lan.~!~", "NOTES.TXT"};
inline constexpr std::array<const char*, 4> kHopletCommandLines = {"", "games.dat", "  Card_Lan.Dat ", "GAMES.DAT"};

}  // namespace fuzzing
