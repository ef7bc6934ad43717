// The rounds of the season report: those chosen kept small (a few figures, their index
// figures from the first pass over the files, their names in one table shared by all),
// the sums over their holes made as the records are read, and the choice of the rounds a
// report or an export is about (a date range, a course).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "export/handicap_columns.h"
#include "export/report_hole_sums.h"
#include "rules/game_date.h"
#include "rules/world_handicap.h"
#include "store/records.h"

namespace exporting {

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

// A course as the report names it, with the rating its rounds found in the course file.
struct CourseName {
  std::string name;  // UTF-8, trailing blanks removed
  std::optional<rules::CourseRating> rating;
};

// A round of the report in a few dozen bytes: the figures the page shows and draws of it,
// its index figures, and its names from the table.
struct ChosenRound {
  const CourseName* course = nullptr;
  const std::string* partner = nullptr;  // UTF-8, trailing blanks removed
  std::int32_t day = 0;                  // the day it is ordered by (rules::DayInFileOrder)
  std::uint32_t position = 0;            // among the rounds chosen, in file order
  std::int32_t file = 0, recordNumber = 0;
  float holesPlayed = 0, strokes = 0;
  float fees = 0;  // green and cart fee; a fee that is not a number counts as 0
  std::int32_t adjustedGross = rules::kNoAdjustedGross;
  rules::Tenths differential = rules::kNoTenths, indexAfter = rules::kNoTenths;
  std::int16_t parPlayed = 0, putts = 0, greens = 0, fairwaysHit = 0, fairwayHoles = 0;
  std::int8_t holes = 0;  // 18, 9, or 0 for any other number, as the index reads them
  std::uint8_t pars = 0;  // holes played in par
  bool counting = false;  // among the differentials of the latest index
};

// Whether the round has a day of its own to be placed at on a time axis.
inline bool Dated(const ChosenRound& r) { return r.day != rules::kEarliestDay; }

// The names of the rounds, each held once.
struct ReportNames {
  struct ByNameAndRating {
    bool operator()(const CourseName& a, const CourseName& b) const;
  };
  std::set<CourseName, ByNameAndRating> courses;
  std::set<std::string> partners;
};

struct SeasonReportData {
  std::string golferName;              // UTF-8
  std::vector<std::string> fileNames;  // the game files read, in the order named
  std::vector<store::CourseRecord> courses;
  std::optional<float> recordedIndex;  // the index PLAYER.DAT holds, when one was saved
  RoundChoice choice;

  rules::LatestIndex index;         // after every round of the files read
  std::vector<ChosenRound> chosen;  // the rounds the choice takes: in file order, then in date order
  HoleSums holes;                   // over the rounds chosen

  // Adds the next record of the file numbered `file` (from 0; its name already in
  // fileNames) with its index figures; the courses and the choice must be in place.
  void addGame(int file, int recordNumber, const store::GameRecord& game, const GameHandicap& handicap = {});

  // What has been read up to a point, to go back to when a file fails part way.
  struct Mark {
    std::size_t chosen = 0;
    HoleSums holes;
    rules::DayInFileOrder days;
  };
  Mark mark() const { return {chosen.size(), holes, days_}; }
  void backTo(const Mark& mark);

  // Puts the rounds chosen in date order, ties in file order.
  void putInDateOrder();

 private:
  rules::DayInFileOrder days_;
  // Shared by copies, whose chosen rounds point into it too.
  std::shared_ptr<ReportNames> names_ = std::make_shared<ReportNames>();
};

// Whether the choice takes a game record; `days` sees every record, taken or not.
bool ChoiceTakes(const RoundChoice& choice, rules::DayInFileOrder& days, const store::GameRecord& game);

// Reads a date as the game records hold them (MM/DD/YY or MM/DD/YYYY) for a choice of rounds.
std::optional<std::int32_t> ChoiceDay(std::string_view typed);

}  // namespace exporting
