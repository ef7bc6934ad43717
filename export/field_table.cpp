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

// A column the export adds to the stored ones, after the column it follows.
template <class Record>
struct AddedField {
  std::string_view after;
  std::string_view name;
  FieldValue (*value)(const Record&);
};

using store::CourseRecord;
using store::GameRecord;

// Read from the date as exported (zero bytes of its padding are blanks there, as on the
// screens), so a date shown in one column is never missing from the other.
FieldValue IsoDateValue(const GameRecord& game) {
  auto iso = IsoDate(std::get<std::string>(TextValue(game.GameDate)));
  if (!iso) return NoValue{};
  return *iso;
}

constexpr AddedField<GameRecord> kAddedGameFields[] = {
    {"game_date", "game_date_iso", IsoDateValue},
};

// Every stored value in the order of its bytes (the holes where the record keeps them),
// each followed by the added columns that follow it.
template <class Record, std::size_t N>
Fields<Record> ExportedFields(const std::array<store::Field<Record>, N>& table,
                              std::span<const AddedField<Record>> added) {
  struct Placed {
    std::size_t offset;
    Field<Record> field;
  };
  std::vector<Placed> stored;
  for (const auto& row : table) {
    if (row.type == store::StoredType::Unread) continue;
    for (std::size_t repeat = 0; repeat < row.repeats; ++repeat) {
      auto value = [&row, repeat](const Record& r) {
        FieldValue v;
        store::WithMember(r, row, repeat, [&](const auto& member) { v = Exported(member); });
        return v;
      };
      stored.push_back({row.offsetOf(repeat), {store::ValueName(row, repeat), value}});
    }
  }
  std::ranges::stable_sort(stored, {}, &Placed::offset);
  Fields<Record> fields;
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

const Fields<GameRecord>& GameFields() {
  static const Fields<GameRecord> fields = ExportedFields<GameRecord>(store::kGameFields, kAddedGameFields);
  return fields;
}

const Fields<CourseRecord>& CourseFields() {
  static const Fields<CourseRecord> fields = ExportedFields<CourseRecord>(store::kCourseFields, {});
  return fields;
}

}  // namespace

const std::vector<std::string>& GameColumns() {
  static const std::vector<std::string> names = ColumnsOf(GameFields());
  return names;
}

std::vector<FieldValue> GameRow(std::string_view sourceFile, int recordNumber, const GameRecord& game) {
  return RowOf(GameFields(), sourceFile, recordNumber, game);
}

const std::vector<std::string>& CourseColumns() {
  static const std::vector<std::string> names = ColumnsOf(CourseFields());
  return names;
}

std::vector<FieldValue> CourseRow(std::string_view sourceFile, int recordNumber, const CourseRecord& course) {
  return RowOf(CourseFields(), sourceFile, recordNumber, course);
}

}  // namespace exporting
