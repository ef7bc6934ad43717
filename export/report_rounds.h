// The rounds of the season report: every game record of the files named, kept small (the
// index's reading of it and the few figures the report draws besides), and the choice of
// the rounds a report or an export is about (a date range, a course).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/world_handicap.h"
#include "store/records.h"

namespace exporting {

// What the report draws of a game besides what the index reads.
struct RoundDetails {
  std::string courseName, partner;  // UTF-8, trailing blanks removed
  float holesPlayed = 0, strokes = 0;
  int putts = 0, greens = 0, fairwaysHit = 0, fairwayHoles = 0;
  float fees = 0;                            // green and cart fee; a fee that is not a number counts as 0
  std::array<store::HoleScore, 18> holes{};  // a hole not played has 0 strokes
};

RoundDetails DetailsOf(const store::GameRecord& game);

// Which rounds: dates from and to (both included, as day numbers) and one course's name
// (letters of any case).
struct RoundChoice {
  std::optional<std::int32_t> fromDay, toDay;
  std::optional<std::string> course;  // UTF-8

  bool any() const { return fromDay || toDay || course; }
  // A round without a date of its own takes the day it is ordered by; one before every
  // readable date is outside any date range.
  bool takes(std::int32_t day, const std::string& courseName) const;
};

struct SeasonReportData {
  std::string golferName;              // UTF-8
  std::vector<std::string> fileNames;  // the game files read, in the order named
  std::vector<store::CourseRecord> courses;
  std::vector<rules::Round> rounds;    // in file order
  std::vector<RoundDetails> details;   // one per round
  std::optional<float> recordedIndex;  // the index PLAYER.DAT holds, when one was saved
  RoundChoice choice;

  // Adds the next record of the file numbered `file` (from 0; its name already in
  // fileNames); the courses must be in place.
  void addGame(int file, int recordNumber, const store::GameRecord& game);
};

// Whether the choice takes a game record; `days` sees every record, taken or not.
bool ChoiceTakes(const RoundChoice& choice, rules::DayInFileOrder& days, const store::GameRecord& game);

// Reads a date as the game records hold them (MM/DD/YY or MM/DD/YYYY) for a choice of rounds.
std::optional<std::int32_t> ChoiceDay(std::string_view typed);

}  // namespace exporting
