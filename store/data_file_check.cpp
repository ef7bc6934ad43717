#include "store/data_file_check.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <variant>

#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "platform/files/file_system.h"
#include "store/record_stream.h"
#include "store/records.h"

namespace store {

namespace {

constexpr std::int16_t kHighestStatus = 2;
constexpr std::size_t kRecordsNamed = 5;  // record numbers listed in a problem; the rest counted

// Every real field of the record, as its table lists them.
template <class Record, std::size_t N>
bool NumbersFinite(const Record& record, const std::array<Field<Record>, N>& fields) {
  for (const Field<Record>& field : fields) {
    if (const auto* member = std::get_if<float Record::*>(&field.member); member && !std::isfinite(record.**member))
      return false;
  }
  return true;
}

bool NumbersFinite(const GameRecord& g) { return NumbersFinite(g, kGameFields); }
bool NumbersFinite(const CourseRecord& c) { return NumbersFinite(c, kCourseFields); }

// "records 3, 4 and 9", "record 2", "records 1, 2, 3, 4, 5 and 17 more".
std::string RecordNumbers(const std::vector<std::int64_t>& numbers) {
  std::string text = numbers.size() == 1 ? "record " : "records ";
  const std::size_t named = std::min(numbers.size(), kRecordsNamed);
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) text += i + 1 == named && named == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  if (named < numbers.size()) text += " and " + std::to_string(numbers.size() - named) + " more";
  return text;
}

template <class Record>
std::optional<DamagedFile> Check(const std::filesystem::path& typed) {
  auto& fs = platform::Files();
  const std::filesystem::path path = platform::ResolveDataFile(typed);
  // A file that cannot be looked at cannot be read either: the failure is named as the
  // reading would name it.
  if (!fs.exists(path)) return std::nullopt;
  RecordStream stream(path, Record::kLength);
  const std::int64_t size = stream.bytes();
  const auto length = static_cast<std::int64_t>(Record::kLength);
  std::vector<std::int64_t> highStatus, notFinite;
  for (auto bytes = stream.next(); !bytes.empty(); bytes = stream.next()) {
    const Record record = Record::Decode(bytes);
    if (record.SavedFlag > kHighestStatus) highStatus.push_back(stream.number());
    if (!NumbersFinite(record)) notFinite.push_back(stream.number());
  }
  DamagedFile damaged{path, {}};
  if (size % length != 0)
    damaged.problems.push_back(std::to_string(size) + " bytes: not a whole number of " + std::to_string(length) +
                               "-byte records");
  if (!highStatus.empty()) damaged.problems.push_back("status word above 2: " + RecordNumbers(highStatus));
  if (!notFinite.empty()) damaged.problems.push_back("a number not finite: " + RecordNumbers(notFinite));
  if (damaged.problems.empty()) return std::nullopt;
  return damaged;
}

}  // namespace

std::optional<DamagedFile> CheckGameFile(const std::filesystem::path& path) { return Check<GameRecord>(path); }

std::optional<DamagedFile> CheckCourseFile(const std::filesystem::path& path) { return Check<CourseRecord>(path); }

std::string DamageLine(const DamagedFile& damaged) {
  std::string line = damaged.path.string() + ": ";
  for (std::size_t i = 0; i < damaged.problems.size(); ++i) line += (i > 0 ? "; " : "") + damaged.problems[i];
  return line + " (used as read, nothing changed)";
}

}  // namespace store
