// JSON Lines: one object per record on a line of its own (ended by LF), its members named
// as the CSV columns; a field without a value is null.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/field_values.h"
#include "export/text_block.h"

namespace exporting {

// A row's values written into the block one after the other as the members of an object.
class JsonRowWriter {
 public:
  // Values are written under `names`, which must outlive the writer.
  JsonRowWriter(TextBlock& out, const std::vector<std::string>& names);
  void beginRow();
  // The row's value in column `column` (below the number of names), after those before it.
  void value(std::size_t column, const ColumnValue& v);
  void endRow();

 private:
  TextBlock& out_;
  std::vector<std::string> memberStarts_;  // "\"name\":", after a comma but for the first
};

void AppendJsonObject(std::string& out, const std::vector<std::string>& names, const std::vector<FieldValue>& values);

// A JSON string literal, quotes included.
void AppendJsonString(std::string& out, std::string_view utf8);

}  // namespace exporting
