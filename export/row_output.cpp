/*
 * Puts the CSV header into the block at the start and empties the block on flush, which the caller
 * must also call after the last row.
 */
#include "export/row_output.h"

#include "export/output.h"

namespace exporting {

RowOutput::RowOutput(Format format, const std::vector<std::string>& names)
    : format_(format), block_(kBlockBytes + 16 * 1024), csv_(block_), json_(block_, names) {
  if (format_ == Format::Csv) {
    std::string header;
    AppendCsvHeader(header, names);
    block_.add(header);
  }
}

void RowOutput::flush() {
  if (!WriteToStandardOutput(block_.text())) throw OutputFailed{};
  block_.clear();
}

}  // namespace exporting
