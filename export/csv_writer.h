// CSV as RFC 4180 has it: rows ended by CR LF, a field quoted when it holds a comma or a
// quote, quotes inside it doubled; control characters (CR and LF among them) as U+FFFD. A
// field without a value is empty.
#pragma once

#include <string>
#include <vector>

#include "export/field_values.h"
#include "export/text_block.h"

namespace exporting {

// A row's values written into the block one after the other.
class CsvRowWriter {
 public:
  explicit CsvRowWriter(TextBlock& out) : out_(out) {}
  void beginRow() {}
  // The row's value in column `column` (from 0), after those before it.
  void value(std::size_t column, const ColumnValue& v);
  void endRow();

 private:
  TextBlock& out_;
};

void AppendCsvHeader(std::string& out, const std::vector<std::string>& names);
void AppendCsvRow(std::string& out, const std::vector<FieldValue>& values);

}  // namespace exporting
