#include "export/csv_writer.h"

#include <string_view>

namespace exporting {

namespace {

constexpr std::string_view kRowEnd = "\r\n";

bool NeedsCare(std::string_view text) {
  for (char c : text) {
    if (IsControlByte(static_cast<unsigned char>(c)) || c == ',' || c == '"') return true;
  }
  return false;
}

// A control character never leaves raw: a spreadsheet or a terminal showing the file
// would act on it. Most texts need neither that nor quotes, and go out as they are.
void AppendCsvText(std::string& out, std::string_view raw) {
  if (!NeedsCare(raw)) {
    out += raw;
    return;
  }
  const std::string text = WithoutControlCharacters(raw);
  if (text.find_first_of(",\"") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

struct CsvField {
  std::string& out;
  void operator()(NoValue) const {}
  void operator()(std::int64_t v) const { AppendNumberText(out, v); }
  void operator()(float v) const { AppendNumberText(out, v); }
  void operator()(const std::string& text) const { AppendCsvText(out, text); }
  void operator()(bool v) const { out += v ? '1' : '0'; }
};

}  // namespace

void AppendCsvHeader(std::string& out, const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += ',';
    AppendCsvText(out, names[i]);
  }
  out += kRowEnd;
}

void AppendCsvRow(std::string& out, const std::vector<FieldValue>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    std::visit(CsvField{out}, values[i]);
  }
  out += kRowEnd;
}

}  // namespace exporting
