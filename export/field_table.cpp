/*
 * Builds one column table for games and one for courses, and reads rows through them. TableOf
 * expands the repeated stored fields, orders them by byte offset and splices in the computed
 * columns; WriteRow then calls the function pointer each column carries. The column names are
 * taken from the same tables, so headings and values stay in step. GameRow and CourseRow encode a
 * record to bytes and pass it through WriteRow with a writer that collects owned values.
 */
#include "export/field_table.h"

#include <algorithm>

#include "rules/game_date.h"
#include "store/bytes.h"

namespace exporting {

namespace {

using store::CourseRecord;
using store::GameRecord;

// The stored values, read at the column's offset.
template <class Row>
ColumnValue StoredWhole(const Row& row, const Column<Row>& column) {
  return ColumnValue::Whole(store::GetInt16(row.bytes, column.offset));
}

template <class Row>
ColumnValue StoredReal(const Row& row, const Column<Row>& column) {
  // A stored NaN or infinity comes out as no value, because ColumnValue::Real filters it.
  return ColumnValue::Real(store::GetFloat(row.bytes, column.offset));
}

template <class Row>
ColumnValue StoredText(const Row& row, const Column<Row>& column) {
  return ColumnValue::StoredText(store::GetTextView(row.bytes, column.offset, column.width));
}

template <class Row>
using ColumnValueOf = ColumnValue (*)(const Row&, const Column<Row>&);

template <class Row>
ColumnValueOf<Row> StoredValueOf(store::StoredType type) {
  switch (type) {
    case store::StoredType::Int16: return StoredWhole<Row>;
    case store::StoredType::Real: return StoredReal<Row>;
    case store::StoredType::Text: return StoredText<Row>;
    case store::StoredType::Unread: break;
  }
  // TableOf drops unread fields before it asks for a reader, so this null never reaches a column,
  // where WriteRow would call it unchecked.
  return nullptr;
}

using store::GameField;
// Looked up by name at compile time, so the computed columns follow the record's layout instead of
// repeating its offsets.
constexpr auto kGameDate = GameField("game_date");
constexpr auto kTotalStrokes = GameField("total_strokes");
constexpr auto kParPlayed = GameField("par_played");
constexpr auto kHoleStrokes = GameField("hole_#_strokes");

// A column the export adds to the stored ones, after the column it follows.
template <class Row>
struct AddedField {
  // Compared with the finished column name, which may be that of another added column; a name that
  // matches nothing leaves the field out of the table.
  std::string_view after;
  std::string_view name;
  ColumnValueOf<Row> value;
};

// Read as the date is exported: its blanks and zero bytes around it are padding.
ColumnValue IsoDateValue(const ExportedGame& game, const Column<ExportedGame>&) {
  auto date = rules::ReadGameDate(store::GetTextView(game.bytes, kGameDate.offset, kGameDate.width));
  if (!date) return {};
  return ColumnValue::Date(*date);
}

ColumnValue TenthsValue(const std::optional<rules::Tenths>& tenths) {
  if (!tenths) return {};
  // 127 tenths become the float nearest 12.7, which WriteNumberText prints as 12.7 again.
  return ColumnValue::Real(static_cast<float>(*tenths) / 10.0f);
}

// Rating and slope come from the same optional course, so without one both columns are empty.
ColumnValue CourseRatingValue(const ExportedGame& game, const Column<ExportedGame>&) {
  return game.handicap.course ? ColumnValue::Real(game.handicap.course->rating) : ColumnValue{};
}
ColumnValue CourseSlopeValue(const ExportedGame& game, const Column<ExportedGame>&) {
  return game.handicap.course ? ColumnValue::Real(game.handicap.course->slope) : ColumnValue{};
}
ColumnValue ScoreToParValue(const ExportedGame& game, const Column<ExportedGame>&) {
  const float strokes = store::GetFloat(game.bytes, kTotalStrokes.offset);
  // Negative under par: 70 strokes against a par of 72 give -2. A total that is not finite yields
  // no value.
  return ColumnValue::Real(strokes - static_cast<float>(store::GetInt16(game.bytes, kParPlayed.offset)));
}
ColumnValue AdjustedGrossValue(const ExportedGame& game, const Column<ExportedGame>&) {
  if (!game.handicap.adjustedGross) return {};
  return ColumnValue::Whole(*game.handicap.adjustedGross);
}
ColumnValue DifferentialValue(const ExportedGame& game, const Column<ExportedGame>&) {
  return TenthsValue(game.handicap.differential);
}
ColumnValue CountingValue(const ExportedGame& game, const Column<ExportedGame>&) {
  // Unlike the figures around it, this column has no empty case: a game that does not count is
  // exported as false.
  return ColumnValue::YesNo(game.handicap.counting);
}
ColumnValue IndexAfterValue(const ExportedGame& game, const Column<ExportedGame>&) {
  return TenthsValue(game.handicap.indexAfter);
}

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
template <class Row>
using NotPlayed = bool (*)(const Row&, std::size_t repeat);

// Zero strokes mark a hole as not played, and the same test also empties that hole's par column.
bool HoleNotPlayed(const ExportedGame& game, std::size_t hole) {
  return store::GetInt16(game.bytes, kHoleStrokes.offsetOf(hole)) == 0;
}
// `first` is 0 or 9. A single hole with strokes is enough to keep the nine's total.
bool NineNotPlayed(const ExportedGame& game, std::size_t first) {
  for (std::size_t hole = first; hole < first + 9; ++hole)
    if (!HoleNotPlayed(game, hole)) return false;
  return true;
}

// Matches the field's name with its # still in place, so one entry covers all repeats. A null
// result means the stored value is exported whatever it holds.
NotPlayed<ExportedGame> GameNotPlayed(std::string_view name) {
  if (name == "hole_#_par" || name == "hole_#_strokes") return HoleNotPlayed;
  if (name == "front_strokes") return [](const ExportedGame& g, std::size_t) { return NineNotPlayed(g, 0); };
  // The column's own repeat is ignored, since a nine's total is not a hole field; the lambda fixes
  // the first hole instead.
  if (name == "back_strokes") return [](const ExportedGame& g, std::size_t) { return NineNotPlayed(g, 9); };
  return nullptr;
}

NotPlayed<ExportedCourse> CourseNotPlayed(std::string_view) { return nullptr; }

// Every stored value in the order of its bytes (the holes where the record keeps them),
// each followed by the added columns that follow it.
template <class Row, class Record, std::size_t N>
std::vector<Column<Row>> TableOf(const std::array<store::Field<Record>, N>& fields,
                                 std::span<const AddedField<Row>> added,
                                 NotPlayed<Row> (*notPlayedOf)(std::string_view)) {
  std::vector<Column<Row>> stored;
  for (const auto& field : fields) {
    if (field.type == store::StoredType::Unread) continue;
    for (std::size_t repeat = 0; repeat < field.repeats; ++repeat)
      stored.push_back({store::ValueName(field, repeat), StoredValueOf<Row>(field.type), field.offsetOf(repeat),
                        field.width, repeat, notPlayedOf(field.name)});
  }
  // Repeats were added field by field; sorting by offset puts them in record order, and a stable
  // sort keeps the listed order for equal offsets.
  std::ranges::stable_sort(stored, {}, &Column<Row>::offset);
  std::vector<Column<Row>> table;
  // table.back() changes as extras are appended, so one pass follows a whole chain: par_played
  // brings in course_rating, which then brings in course_slope. This works only while the added
  // fields are listed in chain order.
  for (auto& column : stored) {
    table.push_back(std::move(column));
    for (const auto& extra : added)
      if (extra.after == table.back().name) table.push_back({std::string(extra.name), extra.value});
  }
  return table;
}

template <class Row>
std::vector<std::string> NamesOf(std::span<const Column<Row>> table) {
  // These two names match positions 0 and 1, which WriteRow fills before the table's columns.
  std::vector<std::string> names = {"source_file", "record_number"};
  for (const auto& column : table) names.push_back(column.name);
  return names;
}

// The values of one row kept, for a caller that holds rows.
struct KeptRow {
  std::vector<FieldValue>& values;
  void beginRow() {}
  // The index can be ignored because WriteRow delivers values in column order. OwnedValue copies
  // the text, so the row outlives the record bytes it was read from.
  void value(std::size_t, const ColumnValue& v) { values.push_back(OwnedValue(v)); }
  void endRow() {}
};

template <class Row>
std::vector<FieldValue> RowOf(std::span<const Column<Row>> table, std::string_view sourceFile, int recordNumber,
                              const Row& row) {
  std::vector<FieldValue> values;
  values.reserve(table.size() + 2);
  KeptRow kept{values};
  // FileNameValue's temporary string lives until this call ends, long enough for the view WriteRow
  // takes of it.
  WriteRow(kept, table, std::get<std::string>(FileNameValue(sourceFile)), recordNumber, row);
  return values;
}

}  // namespace

std::span<const Column<ExportedGame>> GameTable() {
  // Built on the first call and kept for the rest of the program, so the returned span stays
  // valid.
  static const std::vector<Column<ExportedGame>> table =
      TableOf<ExportedGame>(store::kGameFields, std::span(kAddedGameFields), GameNotPlayed);
  return table;
}

std::span<const Column<ExportedCourse>> CourseTable() {
  static const std::vector<Column<ExportedCourse>> table =
      TableOf<ExportedCourse>(store::kCourseFields, std::span<const AddedField<ExportedCourse>>(), CourseNotPlayed);
  return table;
}

const std::vector<std::string>& GameColumns() {
  static const std::vector<std::string> names = NamesOf(GameTable());
  return names;
}

const std::vector<std::string>& CourseColumns() {
  static const std::vector<std::string> names = NamesOf(CourseTable());
  return names;
}

std::vector<FieldValue> GameRow(std::string_view sourceFile, int recordNumber, const GameRecord& game,
                                const GameHandicap& handicap) {
  // ExportedGame only views these bytes and refers to the handicap, so both must last until RowOf
  // has copied the values.
  const store::Bytes256 bytes = game.Encode();
  return RowOf(GameTable(), sourceFile, recordNumber, ExportedGame{bytes, handicap});
}

std::vector<FieldValue> CourseRow(std::string_view sourceFile, int recordNumber, const CourseRecord& course) {
  const store::Bytes128 bytes = course.Encode();
  return RowOf(CourseTable(), sourceFile, recordNumber, ExportedCourse{bytes});
}

}  // namespace exporting
