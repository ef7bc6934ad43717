// The export's rows on standard output, written a block at a time: an export of any
// length holds one block, and starts at once.
#pragma once

#include <string>
#include <vector>

#include "export/field_values.h"

namespace exporting {

enum class Format { Csv, Json };

// Standard output could not be written; the failure is already named.
struct OutputFailed {};

class RowOutput {
 public:
  // CSV starts with the header row of the names.
  RowOutput(Format format, const std::vector<std::string>& names);
  // Throw OutputFailed.
  void add(const std::vector<FieldValue>& row);
  void flush();

 private:
  Format format_;
  const std::vector<std::string>& names_;
  std::string block_;
};

}  // namespace exporting
