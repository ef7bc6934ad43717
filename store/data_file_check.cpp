#include "store/data_file_check.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "platform/files/file_system.h"
#include "store/bytes.h"
#include "store/record_stream.h"
#include "store/records.h"

namespace store {

namespace {

constexpr std::int16_t kHighestStatus = 2;
constexpr std::size_t kRecordsNamed = 5;  // record numbers listed in a problem; the rest counted

// Every real field of the record, as its table lists them, read from its bytes: the check
// reads every record of a file that may hold tens of thousands, and decodes none whole.
template <class Record, std::size_t N>
bool NumbersFinite(std::span<const std::uint8_t> bytes, const std::array<Field<Record>, N>& fields) {
  for (const Field<Record>& field : fields) {
    if (field.type != StoredType::Real) continue;
    for (std::size_t repeat = 0; repeat < field.repeats; ++repeat)
      if (!std::isfinite(GetFloat(bytes, field.offsetOf(repeat)))) return false;
  }
  return true;
}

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

template <class Record, std::size_t N>
std::optional<DamagedFile> Check(const std::filesystem::path& typed, const std::array<Field<Record>, N>& fields) {
  const Field<Record>& savedFlag = FieldNamed<Record>(fields, "saved_flag");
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
    if (GetInt16(bytes, savedFlag.offset) > kHighestStatus) highStatus.push_back(stream.number());
    if (!NumbersFinite(bytes, fields)) notFinite.push_back(stream.number());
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

std::optional<DamagedFile> CheckGameFile(const std::filesystem::path& path) { return Check(path, kGameFields); }

std::optional<DamagedFile> CheckCourseFile(const std::filesystem::path& path) { return Check(path, kCourseFields); }

std::string DamageLine(const DamagedFile& damaged) {
  std::string line = damaged.path.string() + ": ";
  for (std::size_t i = 0; i < damaged.problems.size(); ++i) line += (i > 0 ? "; " : "") + damaged.problems[i];
  return line + " (used as read, nothing changed)";
}

}  // namespace store
