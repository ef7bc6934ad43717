// The World Handicap System index worked out from the game records: each score's adjusted
// gross and differential, the index after every score, the low index and its caps. Pure
// functions: the caller reads the files and prints the figures.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/game_date.h"
#include "store/records.h"

namespace rules {

// Index figures (differentials, indexes) are kept in tenths, as whole numbers, so that the
// rounding of a mean and the caps are exact: 12.3 is 123, -1.5 is -15.
using Tenths = std::int32_t;
inline double TenthsValue(Tenths t) { return t / 10.0; }
// "12.3", "-1.5", "0.0".
std::string TenthsText(Tenths t);

// A course's rating and slope as the course file holds them.
struct CourseRating {
  float rating = 0;
  float slope = 0;  // one of 0 or less counts as 113
};

// One game record as the index reads it. Kept small: a season of tens of thousands of
// rounds is held at once to put them in date order.
struct Round {
  int file = 0;                        // which of the game files named (0 for the first), in their order
  int recordNumber = 0;                // 1-based, in its file
  std::optional<CalendarDate> date;    // GameDate as read; nothing when it does not read
  std::optional<CourseRating> course;  // nothing when no course of its name is on file
  int holes = 0;                       // 18 or 9 (HolesPlayed); anything else gives no differential
  int gross = 0;                       // TotalStrokes
  int parPlayed = 0;                   // ParPlayed
  // The holes played (those with strokes), as the sum of their pars and each one's strokes
  // over its par: the caps of the adjusted gross lie the same number of strokes over every
  // hole's par. SetHoles fills them from a game's holes; held within 127 strokes of par
  // (no cap of a real course handicap lies beyond).
  int parOfHolesPlayed = 0;
  int holesWithStrokes = 0;
  std::array<std::int8_t, 18> strokesOverPar{};  // the first holesWithStrokes are used

  void SetHoles(std::span<const store::HoleScore, 18> holeScores);
};

// The first course of the file whose name, trailing blanks removed, equals the game's
// course name, trailing blanks removed.
std::optional<CourseRating> FindCourseRating(std::span<const store::CourseRecord> courses,
                                             std::string_view gameCourseName);

// The fields of a game record the index reads (GameDate, CourseName, HolesPlayed,
// TotalStrokes, ParPlayed and Holes), for a reader that takes them from the record's bytes.
struct RoundFields {
  std::string_view gameDate;
  std::string_view courseName;
  float holesPlayed = 0;
  float totalStrokes = 0;
  int parPlayed = 0;
  std::span<const store::HoleScore, 18> holes;
};

// A game record as a Round, its course looked up among `courses`.
Round RoundOf(int file, int recordNumber, const RoundFields& game, std::span<const store::CourseRecord> courses);
Round RoundOf(int file, int recordNumber, const store::GameRecord& game, std::span<const store::CourseRecord> courses);

// What limited an index: nothing, the soft cap, the hard cap, or the ceiling of 54.0.
enum class IndexCap : std::uint8_t { None, Soft, Hard, Ceiling };
// "none", "soft cap", "hard cap", "54.0 ceiling".
const char* IndexCapText(IndexCap cap);

// Why a score has no differential of its own, or what else is worth telling about it.
enum ScoreNote : unsigned {
  kNoteNone = 0,
  kNoteCourseNotFound = 1u << 0,     // "course not found"
  kNoteDateNotRead = 1u << 1,        // the date did not read: ordered by the record before's
  kNoteNineWaiting = 1u << 2,        // a 9-hole score without a partner yet
  kNoteNinePaired = 1u << 3,         // a 9-hole score that completes a pair (its differential)
  kNoteNotNineOrEighteen = 1u << 4,  // holes played neither 9 nor 18
};
// The notes in words, joined by "; " ("course not found"); empty for none.
std::string NoteText(unsigned notes);

// The figures of one score, in date order.
struct ScoreFigures {
  std::size_t round = 0;                      // its position in the rounds given
  std::int32_t day = 0;                       // the DayNumber it is ordered by (the record before's when its
                                              // own date does not read; kEarliestDay before any date)
  std::optional<int> courseHandicap;          // none without an index in effect or a course
  std::optional<int> adjustedGross;           // none when the course is not found
  std::optional<Tenths> differential;         // as computed, before reductions
  std::optional<Tenths> reducedDifferential;  // as it counts after all reductions so far
  std::optional<Tenths> indexBefore;          // the index in effect for the score
  std::optional<Tenths> indexAfter;           // the index after it (indexBefore without a differential)
  std::optional<Tenths> lowIndex;             // the low index this score's new index was capped against
  IndexCap cap = IndexCap::None;              // what limited this score's new index
  bool counting = false;                      // among the differentials of the latest index
  int exceptionalReduction = 0;               // 0, 1 or 2 (tenths: 0, 10, 20) this score triggered
  std::optional<std::size_t> partner;         // the other 9-hole score of its pair (a position in scores)
  unsigned notes = kNoteNone;
};

struct HandicapHistory {
  std::vector<ScoreFigures> scores;  // every round, oldest first (ties in file order)
  std::optional<Tenths> index;       // the latest index; none while fewer than 3 differentials
  std::optional<Tenths> lowIndex;    // the one the latest index was capped against, or would have been
  IndexCap cap = IndexCap::None;     // what limited the latest index
};

// The whole history from the rounds in file order (the files in the order named, each in
// record order).
HandicapHistory ComputeHandicapHistory(std::span<const Round> roundsInFileOrder);

// A few figures of each score in 12 bytes, for a caller with tens of thousands of rounds
// that needs no more: the same as ComputeHandicapHistory's, with a value for none.
inline constexpr std::int32_t kNoTenths = INT32_MIN;
inline constexpr std::int32_t kNoAdjustedGross = INT32_MIN;
struct CompactScore {
  std::int32_t adjustedGross = kNoAdjustedGross;
  Tenths differential = kNoTenths;
  Tenths indexAfter = kNoTenths;
  bool counting = false;
};
// The latest index, as HandicapHistory has it.
struct LatestIndex {
  std::optional<Tenths> index, lowIndex;
  IndexCap cap = IndexCap::None;
};
// The compact scores with the latest index.
struct CompactHistory {
  std::vector<CompactScore> scores;  // one for each round, in the order given (file order, not date order)
  LatestIndex latest;
};
CompactHistory ComputeCompactHistory(std::span<const Round> roundsInFileOrder);

}  // namespace rules
