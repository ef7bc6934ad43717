#include "export/csv_writer.h"

#include <algorithm>
#include <string_view>

#include "platform/text/cp437.h"

namespace exporting {

namespace {

constexpr std::string_view kRowEnd = "\r\n";

bool NeedsCare(std::string_view text) {
  for (char c : text) {
    if (IsControlByte(static_cast<unsigned char>(c)) || c == ',' || c == '"') return true;
  }
  return false;
}

bool NeedsQuotes(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c == ',' || c == '"'; });
}

// `text` between quotes, each quote in it doubled, each run between them written by `write`.
template <class WriteRun>
char* WriteQuoted(std::string_view text, char* out, WriteRun write) {
  *out++ = '"';
  for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
    out = write(text.substr(0, quote), out);
    *out++ = '"';
    *out++ = '"';
  }
  out = write(text, out);
  *out++ = '"';
  return out;
}

char* Copied(std::string_view text, char* out) { return std::copy(text.begin(), text.end(), out); }

// A control character never leaves raw: a spreadsheet or a terminal showing the file
// would act on it. Most texts need neither that nor quotes, and go out as they are.
// Room: 3 bytes a byte and the quotes.
char* WriteCsvText(std::string_view raw, char* out) {
  if (!NeedsCare(raw)) return Copied(raw, out);
  const std::string text = WithoutControlCharacters(raw);
  if (!NeedsQuotes(text)) return Copied(text, out);
  return WriteQuoted(text, out, Copied);
}

// A record's text holds no control character once in UTF-8 (its control bytes are their
// glyphs), and its comma and quote are those of ASCII. Room: 3 bytes a byte and the quotes.
char* WriteCsvStoredText(std::string_view storedCp437, char* out) {
  const std::string_view text = WithoutPadding(storedCp437);
  if (!NeedsQuotes(text)) return platform::WriteCp437AsUtf8(text, out);
  return WriteQuoted(text, out, platform::WriteCp437AsUtf8);
}

}  // namespace

void CsvRowWriter::value(std::size_t column, const ColumnValue& v) {
  using Kind = ColumnValue::Kind;
  const std::size_t textRoom = 3 * v.text.size() + 2;
  char* out = out_.room(1 + std::max(kValueTextRoom, textRoom));
  if (column > 0) *out++ = ',';
  switch (v.kind) {
    case Kind::None: break;
    case Kind::Whole: out = WriteNumberText(v.whole, out); break;
    case Kind::Real: out = WriteNumberText(v.real, out); break;
    case Kind::StoredText: out = WriteCsvStoredText(v.text, out); break;
    case Kind::Text: out = WriteCsvText(v.text, out); break;
    case Kind::Date: out = rules::WriteIsoText(v.date, out); break;
    case Kind::YesNo: *out++ = v.yes ? '1' : '0'; break;
  }
  out_.endAt(out);
}

void CsvRowWriter::endRow() { out_.add(kRowEnd); }

void AppendCsvHeader(std::string& out, const std::vector<std::string>& names) {
  TextBlock block;
  CsvRowWriter writer(block);
  for (std::size_t i = 0; i < names.size(); ++i) writer.value(i, ColumnValue::Text(names[i]));
  writer.endRow();
  out += block.text();
}

void AppendCsvRow(std::string& out, const std::vector<FieldValue>& values) {
  TextBlock block;
  CsvRowWriter writer(block);
  for (std::size_t i = 0; i < values.size(); ++i) writer.value(i, BorrowedValue(values[i]));
  writer.endRow();
  out += block.text();
}

}  // namespace exporting
