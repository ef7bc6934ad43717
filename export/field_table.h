// The columns of the export, shared by the CSV and the JSON writers: every field of a
// game or course record under its name in the record's table (store/records.h), in the
// order of its bytes, with the columns the export adds, after the source file's name and
// the record number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/field_values.h"
#include "store/records.h"

namespace exporting {

const std::vector<std::string>& GameColumns();
std::vector<FieldValue> GameRow(std::string_view sourceFile, int recordNumber, const store::GameRecord& game);

const std::vector<std::string>& CourseColumns();
std::vector<FieldValue> CourseRow(std::string_view sourceFile, int recordNumber, const store::CourseRecord& course);

}  // namespace exporting
