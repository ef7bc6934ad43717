// JSON Lines: one object per record on a line of its own (ended by LF), its members named
// as the CSV columns; a field without a value is null.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/field_values.h"

namespace exporting {

void AppendJsonObject(std::string& out, const std::vector<std::string>& names, const std::vector<FieldValue>& values);

// A JSON string literal, quotes included.
void AppendJsonString(std::string& out, std::string_view utf8);

}  // namespace exporting
