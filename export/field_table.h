// The columns of the export, shared by the CSV and the JSON writers: every field of a
// game or course record under its name in the record's table (store/records.h), in the
// order of its bytes, with the columns the export adds, after the source file's name and
// the record number. A hole not played, and the strokes of a nine not played, have no
// value (not 0, which would drag down every average taken over them). A column reads its
// value from the record's bytes when the row is written: nothing is decoded or kept that
// no column asks for.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/field_values.h"
#include "export/handicap_columns.h"
#include "store/records.h"

namespace exporting {

// A game as a row of the export: its record's bytes and its handicap figures.
struct ExportedGame {
  std::span<const std::uint8_t> bytes;  // store::GameRecord::kLength of them
  const GameHandicap& handicap;
};

// A course as a row of the export: its record's bytes.
struct ExportedCourse {
  std::span<const std::uint8_t> bytes;  // store::CourseRecord::kLength of them
};

// One column of the table: its name and how its value is read from a row. A stored value
// is read at its offset (`repeat` counts the holes of a hole field) unless `notPlayed`
// says it has none.
template <class Row>
struct Column {
  std::string name;
  ColumnValue (*value)(const Row& row, const Column& column);
  std::size_t offset = 0;
  std::size_t width = 0;
  std::size_t repeat = 0;
  bool (*notPlayed)(const Row& row, std::size_t repeat) = nullptr;
};

// The columns after the source file's name and the record number.
std::span<const Column<ExportedGame>> GameTable();
std::span<const Column<ExportedCourse>> CourseTable();

// Every column's name, the source file's and the record number's first.
const std::vector<std::string>& GameColumns();
const std::vector<std::string>& CourseColumns();

// One row's values handed to `writer` in the columns' order; `fileName` as FileNameValue
// gives it.
template <class Row, class Writer>
void WriteRow(Writer& writer, std::span<const Column<Row>> table, std::string_view fileName, int recordNumber,
              const Row& row) {
  writer.beginRow();
  writer.value(0, ColumnValue::Text(fileName));
  writer.value(1, ColumnValue::Whole(recordNumber));
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Column<Row>& column = table[i];
    const bool none = column.notPlayed && column.notPlayed(row, column.repeat);
    writer.value(i + 2, none ? ColumnValue{} : column.value(row, column));
  }
  writer.endRow();
}

// A whole row as values of their own. The handicap columns come from `handicap` (none of
// them without it).
std::vector<FieldValue> GameRow(std::string_view sourceFile, int recordNumber, const store::GameRecord& game,
                                const GameHandicap& handicap = GameHandicap{});
std::vector<FieldValue> CourseRow(std::string_view sourceFile, int recordNumber, const store::CourseRecord& course);

}  // namespace exporting
