// The handicap figures of every game of the files named, for the export's columns. A first
// pass over the files keeps a small summary of each round (the index needs them all, in
// date order); the export's own pass then takes each record's figures from here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/files/file_error.h"
#include "rules/world_handicap.h"
#include "store/records.h"

namespace exporting {

struct GameHandicap {
  std::optional<rules::CourseRating> course;  // none when the course is not found
  std::optional<int> adjustedGross;
  std::optional<rules::Tenths> differential;  // a 9-hole pair's at its second nine
  bool counting = false;                      // among the differentials of the latest index
  std::optional<rules::Tenths> indexAfter;
};

class GameHandicaps {
 public:
  // The files in the order named; one that cannot be read has no figures here, and its
  // failure is kept for the export to name.
  GameHandicaps(const std::vector<std::filesystem::path>& gameFiles, std::vector<store::CourseRecord> courses);

  // Why file `file` (0-based) could not be read for the figures, if it could not: its rows
  // would lack them.
  const std::optional<platform::FileError>& failure(std::size_t file) const { return failures_.at(file); }

  // The figures of the game record of these bytes, record `recordNumber` (1-based) of file
  // `file` (0-based); only its course for a record the first pass did not see.
  GameHandicap of(std::size_t file, int recordNumber, std::span<const std::uint8_t> gameBytes) const;

  // The index after every round of the files read, and how many rounds they hold.
  const rules::LatestIndex& latest() const { return latest_; }
  std::size_t games() const { return scores_.size(); }

 private:
  std::vector<store::CourseRecord> courses_;
  std::vector<std::size_t> firstOfFile_;  // where each file's games start in scores_
  std::vector<std::size_t> countOfFile_;
  std::vector<rules::CompactScore> scores_;  // in file order
  rules::LatestIndex latest_;
  std::vector<std::optional<platform::FileError>> failures_;
};

}  // namespace exporting
