// CSV as RFC 4180 has it: rows ended by CR LF, a field quoted when it holds a comma or a
// quote, quotes inside it doubled; control characters (CR and LF among them) as U+FFFD. A
// field without a value is empty.
#pragma once

#include <string>
#include <vector>

#include "export/field_values.h"

namespace exporting {

void AppendCsvHeader(std::string& out, const std::vector<std::string>& names);
void AppendCsvRow(std::string& out, const std::vector<FieldValue>& values);

}  // namespace exporting
