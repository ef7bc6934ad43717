#include "export/field_table.h"

#include <algorithm>
#include <functional>
#include <span>

#include "export/iso_date.h"

namespace exporting {

namespace {

template <class Record>
struct Field {
  std::string name;
  std::function<FieldValue(const Record&)> value;
};

template <class Record>
using Fields = std::vector<Field<Record>>;

// A stored value as exported: whole numbers, reals and texts as the record holds them.
FieldValue Exported(std::int16_t v) { return std::int64_t{v}; }
FieldValue Exported(float v) { return RealValue(v); }
FieldValue Exported(const std::string& v) { return TextValue(v); }

using store::CourseRecord;
using store::GameRecord;

// A game as a row of the export: its record and its handicap figures.
struct ExportedGame {
  const GameRecord& record;
  const GameHandicap& handicap;
};

const GameRecord& RecordOf(const ExportedGame& game) { return game.record; }
const CourseRecord& RecordOf(const CourseRecord& course) { return course; }

// A column the export adds to the stored ones, after the column it follows.
template <class Row>
struct AddedField {
  std::string_view after;
  std::string_view name;
  FieldValue (*value)(const Row&);
};

// Read from the date as exported (zero bytes of its padding are blanks there, as on the
// screens), so a date shown in one column is never missing from the other.
FieldValue IsoDateValue(const ExportedGame& game) {
  auto iso = IsoDate(std::get<std::string>(TextValue(game.record.GameDate)));
  if (!iso) return NoValue{};
  return *iso;
}

FieldValue TenthsValue(const std::optional<rules::Tenths>& tenths) {
  if (!tenths) return NoValue{};
  return static_cast<float>(*tenths) / 10.0f;
}

FieldValue CourseRatingValue(const ExportedGame& game) {
  return game.handicap.course ? RealValue(game.handicap.course->rating) : FieldValue{};
}
FieldValue CourseSlopeValue(const ExportedGame& game) {
  return game.handicap.course ? RealValue(game.handicap.course->slope) : FieldValue{};
}
FieldValue ScoreToParValue(const ExportedGame& game) {
  return RealValue(game.record.TotalStrokes - static_cast<float>(game.record.ParPlayed));
}
FieldValue AdjustedGrossValue(const ExportedGame& game) {
  if (!game.handicap.adjustedGross) return NoValue{};
  return std::int64_t{*game.handicap.adjustedGross};
}
FieldValue DifferentialValue(const ExportedGame& game) { return TenthsValue(game.handicap.differential); }
FieldValue CountingValue(const ExportedGame& game) { return game.handicap.counting; }
FieldValue IndexAfterValue(const ExportedGame& game) { return TenthsValue(game.handicap.indexAfter); }

// Each after the one before it, behind the par played.
constexpr AddedField<ExportedGame> kAddedGameFields[] = {
    {"game_date", "game_date_iso", IsoDateValue},
    {"par_played", "course_rating", CourseRatingValue},
    {"course_rating", "course_slope", CourseSlopeValue},
    {"course_slope", "score_to_par", ScoreToParValue},
    {"score_to_par", "adjusted_gross", AdjustedGrossValue},
    {"adjusted_gross", "differential", DifferentialValue},
    {"differential", "counting", CountingValue},
    {"counting", "index_after", IndexAfterValue},
};

// A stored value that has no meaning for the record (a hole not played) is not exported.
template <class Record>
using NotPlayed = bool (*)(const Record&, std::size_t repeat);

bool HoleNotPlayed(const GameRecord& game, std::size_t hole) { return game.Holes[hole].Strokes == 0; }
bool NineNotPlayed(const GameRecord& game, std::size_t first) {
  return std::all_of(game.Holes.begin() + static_cast<std::ptrdiff_t>(first),
                     game.Holes.begin() + static_cast<std::ptrdiff_t>(first + 9),
                     [](const store::HoleScore& hole) { return hole.Strokes == 0; });
}

NotPlayed<GameRecord> GameNotPlayed(std::string_view name) {
  if (name == "hole_#_par" || name == "hole_#_strokes") return HoleNotPlayed;
  if (name == "front_strokes") return [](const GameRecord& g, std::size_t) { return NineNotPlayed(g, 0); };
  if (name == "back_strokes") return [](const GameRecord& g, std::size_t) { return NineNotPlayed(g, 9); };
  return nullptr;
}

NotPlayed<CourseRecord> CourseNotPlayed(std::string_view) { return nullptr; }

// Every stored value in the order of its bytes (the holes where the record keeps them),
// each followed by the added columns that follow it.
template <class Row, class Record, std::size_t N>
Fields<Row> ExportedFields(const std::array<store::Field<Record>, N>& table, std::span<const AddedField<Row>> added,
                           NotPlayed<Record> (*notPlayedOf)(std::string_view)) {
  struct Placed {
    std::size_t offset;
    Field<Row> field;
  };
  std::vector<Placed> stored;
  for (const auto& row : table) {
    if (row.type == store::StoredType::Unread) continue;
    const NotPlayed<Record> notPlayed = notPlayedOf(row.name);
    for (std::size_t repeat = 0; repeat < row.repeats; ++repeat) {
      auto value = [&row, repeat, notPlayed](const Row& r) {
        const Record& record = RecordOf(r);
        FieldValue v;
        if (notPlayed && notPlayed(record, repeat)) return v;
        store::WithMember(record, row, repeat, [&](const auto& member) { v = Exported(member); });
        return v;
      };
      stored.push_back({row.offsetOf(repeat), {store::ValueName(row, repeat), value}});
    }
  }
  std::ranges::stable_sort(stored, {}, &Placed::offset);
  Fields<Row> fields;
  for (auto& placed : stored) {
    fields.push_back(std::move(placed.field));
    for (const auto& extra : added)
      if (extra.after == fields.back().name) fields.push_back({std::string(extra.name), extra.value});
  }
  return fields;
}

template <class Record>
std::vector<std::string> ColumnsOf(const Fields<Record>& fields) {
  std::vector<std::string> names = {"source_file", "record_number"};
  for (const auto& f : fields) names.push_back(f.name);
  return names;
}

template <class Record>
std::vector<FieldValue> RowOf(const Fields<Record>& fields, std::string_view source, int number, const Record& r) {
  std::vector<FieldValue> row;
  row.reserve(fields.size() + 2);
  row.push_back(FileNameValue(source));
  row.emplace_back(std::int64_t{number});
  for (const auto& f : fields) row.push_back(f.value(r));
  return row;
}

const Fields<ExportedGame>& GameFields() {
  static const Fields<ExportedGame> fields =
      ExportedFields<ExportedGame>(store::kGameFields, std::span(kAddedGameFields), GameNotPlayed);
  return fields;
}

const Fields<CourseRecord>& CourseFields() {
  static const Fields<CourseRecord> fields =
      ExportedFields<CourseRecord>(store::kCourseFields, std::span<const AddedField<CourseRecord>>(), CourseNotPlayed);
  return fields;
}

}  // namespace

const std::vector<std::string>& GameColumns() {
  static const std::vector<std::string> names = ColumnsOf(GameFields());
  return names;
}

std::vector<FieldValue> GameRow(std::string_view sourceFile, int recordNumber, const GameRecord& game,
                                const GameHandicap& handicap) {
  return RowOf(GameFields(), sourceFile, recordNumber, ExportedGame{game, handicap});
}

const std::vector<std::string>& CourseColumns() {
  static const std::vector<std::string> names = ColumnsOf(CourseFields());
  return names;
}

std::vector<FieldValue> CourseRow(std::string_view sourceFile, int recordNumber, const CourseRecord& course) {
  return RowOf(CourseFields(), sourceFile, recordNumber, course);
}

}  // namespace exporting
