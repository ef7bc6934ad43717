// CSV as RFC 4180 has it: rows ended by CR LF, a field quoted when it holds a comma, a
// quote, CR or LF, quotes inside it doubled. A field without a value is empty.
#pragma once

#include <string>
#include <vector>

#include "export/field_values.h"

namespace exporting {

void AppendCsvHeader(std::string& out, const std::vector<std::string>& names);
void AppendCsvRow(std::string& out, const std::vector<FieldValue>& values);

}  // namespace exporting
