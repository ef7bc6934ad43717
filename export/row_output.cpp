#include "export/row_output.h"

#include "export/csv_writer.h"
#include "export/json_writer.h"
#include "export/output.h"

namespace exporting {

namespace {

// Written when the block reaches this: a few writes a second's worth, little memory.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

RowOutput::RowOutput(Format format, const std::vector<std::string>& names) : format_(format), names_(names) {
  block_.reserve(kBlockBytes + 4096);
  if (format_ == Format::Csv) AppendCsvHeader(block_, names_);
}

void RowOutput::add(const std::vector<FieldValue>& row) {
  if (format_ == Format::Csv)
    AppendCsvRow(block_, row);
  else
    AppendJsonObject(block_, names_, row);
  if (block_.size() >= kBlockBytes) flush();
}

void RowOutput::flush() {
  if (!WriteToStandardOutput(block_)) throw OutputFailed{};
  block_.clear();
}

}  // namespace exporting
