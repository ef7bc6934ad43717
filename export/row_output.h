// The export's rows on standard output, written a block at a time: an export of any
// length holds one block, and starts at once.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/csv_writer.h"
#include "export/field_table.h"
#include "export/json_writer.h"
#include "export/text_block.h"

namespace exporting {

enum class Format { Csv, Json };

// Standard output could not be written; the failure is already named.
struct OutputFailed {};

class RowOutput {
 public:
  // CSV starts with the header row of the names, which must outlive the output.
  RowOutput(Format format, const std::vector<std::string>& names);

  // One row of the table's columns; `fileName` as FileNameValue gives it. Throws OutputFailed.
  template <class Row>
  void add(std::span<const Column<Row>> table, std::string_view fileName, int recordNumber, const Row& row) {
    if (format_ == Format::Csv)
      WriteRow(csv_, table, fileName, recordNumber, row);
    else
      WriteRow(json_, table, fileName, recordNumber, row);
    if (block_.size() >= kBlockBytes) flush();
  }
  void flush();

 private:
  // Written when the block reaches this: a few writes a second's worth, little memory.
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  Format format_;
  TextBlock block_;
  CsvRowWriter csv_;
  JsonRowWriter json_;
};

}  // namespace exporting
