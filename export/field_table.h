// The columns of the export, shared by the CSV and the JSON writers: every field of a
// game or course record under its name in the record's table (store/records.h), in the
// order of its bytes, with the columns the export adds, after the source file's name and
// the record number. A hole not played, and the strokes of a nine not played, have no
// value (not 0, which would drag down every average taken over them).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/field_values.h"
#include "export/handicap_columns.h"
#include "store/records.h"

namespace exporting {

const std::vector<std::string>& GameColumns();
// The handicap columns come from `handicap` (none of them without it).
std::vector<FieldValue> GameRow(std::string_view sourceFile, int recordNumber, const store::GameRecord& game,
                                const GameHandicap& handicap = GameHandicap{});

const std::vector<std::string>& CourseColumns();
std::vector<FieldValue> CourseRow(std::string_view sourceFile, int recordNumber, const store::CourseRecord& course);

}  // namespace exporting
