/*
 * Works out handicap figures in two steps: the constructor reads the rounds of the game files into
 * one list and has a single history computed over them, and a later lookup picks out one record's
 * figures. The two steps are tied together by position: each file's start and count turn a file
 * and record number into an index into the scores. The rounds themselves are dropped once the
 * history is computed.
 */
#include "export/handicap_columns.h"

#include <cstdint>

#include "export/handicap_rounds.h"
#include "platform/files/file_error.h"
#include "platform/files/file_system.h"
#include "store/bytes.h"

namespace exporting {

namespace {

constexpr auto kCourseName = store::GameField("course_name");

std::optional<int> Given(std::int32_t value, std::int32_t none) {
  return value == none ? std::nullopt : std::optional<int>(value);
}

// Room for every record of the files at once: growing the rounds step by step would hold
// the old and the new block together at the end.
std::size_t RecordsIn(const std::vector<std::filesystem::path>& files) {
  std::uintmax_t bytes = 0;
  for (const auto& path : files) {
    try {
      if (const auto st = platform::Files().status(path, platform::Links::Follow))
        bytes += static_cast<std::uintmax_t>(st->size);
    } catch (const platform::FileError&) {
      // Reading it names the failure.
    }
  }
  // A partial record at the end of a file is rounded away; the result is only a reservation, so a
  // wrong size costs memory or a reallocation, not correctness.
  return static_cast<std::size_t>(bytes / store::GameRecord::kLength);
}

}  // namespace

GameHandicaps::GameHandicaps(const std::vector<std::filesystem::path>& gameFiles,
                             std::vector<store::CourseRecord> courses)
    : courses_(std::move(courses)) {
  std::vector<rules::Round> rounds;
  rounds.reserve(RecordsIn(gameFiles));
  for (std::size_t i = 0; i < gameFiles.size(); ++i) {
    firstOfFile_.push_back(rounds.size());
    failures_.emplace_back();
    try {
      AppendRounds(gameFiles[i], static_cast<int>(i), courses_, rounds);
    } catch (const platform::FileError& e) {
      failures_.back() = e;
    }
    // A file that failed left the list as it was, so its count is 0 and the lookup finds no
    // figures for it.
    countOfFile_.push_back(rounds.size() - firstOfFile_.back());
  }
  rules::CompactHistory history = rules::ComputeCompactHistory(rounds);
  scores_ = std::move(history.scores);
  latest_ = history.latest;
}

GameHandicap GameHandicaps::of(std::size_t file, int recordNumber, std::span<const std::uint8_t> gameBytes) const {
  GameHandicap h;
  h.course = rules::FindCourseRating(courses_, store::GetTextView(gameBytes, kCourseName.offset, kCourseName.width));
  if (file >= firstOfFile_.size() || recordNumber < 1 || static_cast<std::size_t>(recordNumber) > countOfFile_[file])
    return h;
  // With files of 3 and 2 records, record 2 of file 1 is score 3 + 1 = 4.
  const rules::CompactScore& s = scores_[firstOfFile_[file] + static_cast<std::size_t>(recordNumber - 1)];
  h.adjustedGross = Given(s.adjustedGross, rules::kNoAdjustedGross);
  h.differential = Given(s.differential, rules::kNoTenths);
  h.indexAfter = Given(s.indexAfter, rules::kNoTenths);
  h.counting = s.counting;
  return h;
}

}  // namespace exporting
