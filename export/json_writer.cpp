/*
 * Writes rows of values as JSON objects, one to a line, straight into memory reserved beforehand.
 * Each value first asks for the most room it could need, is written through a bare pointer without
 * further checks, and then gives back what it did not use. The room formulas and the writing
 * functions therefore belong together: a longer escape in one needs a larger factor in the other.
 */
#include "export/json_writer.h"

#include <algorithm>

#include "platform/text/cp437.h"

namespace exporting {

namespace {

bool NeedsEscape(char c) { return c == '"' || c == '\\'; }

// The runs between the characters JSON escapes written by `write`, each of those
// characters with its backslash, all between quotes.
template <class WriteRun>
char* WriteEscaped(std::string_view text, char* out, WriteRun write) {
  *out++ = '"';
  // For a"b the first turn writes the run a, then a backslash and the quote, and leaves b for the
  // last run after the loop.
  for (auto special = std::find_if(text.begin(), text.end(), NeedsEscape); special != text.end();
       special = std::find_if(text.begin(), text.end(), NeedsEscape)) {
    out = write(text.substr(0, static_cast<std::size_t>(special - text.begin())), out);
    *out++ = '\\';
    *out++ = *special;
    text.remove_prefix(static_cast<std::size_t>(special - text.begin()) + 1);
  }
  out = write(text, out);
  *out++ = '"';
  return out;
}

// Room: 6 bytes a byte (a control character as \u00XX) and the quotes.
char* WriteJsonString(std::string_view utf8, char* out) {
  constexpr char kHex[] = "0123456789abcdef";
  return WriteEscaped(utf8, out, [&](std::string_view run, char* at) {
    for (char c : run) {
      const auto u = static_cast<unsigned char>(c);
      // Bytes of 0x80 and above pass as they are, since JSON may hold UTF-8 directly. Without the
      // unsigned cast they could be negative and be taken for control characters.
      if (u >= 0x20) {
        *at++ = c;
        continue;
      }
      at = std::copy_n("\\u00", 4, at);
      *at++ = kHex[u >> 4];
      *at++ = kHex[u & 0xF];
    }
    return at;
  });
}

// A record's text holds no control character once in UTF-8 (its control bytes are their
// glyphs). Room: 3 bytes a byte and the quotes.
char* WriteJsonStoredText(std::string_view storedCp437, char* out) {
  // The search for quotes and backslashes runs on the stored bytes, before conversion; this works
  // because both have their ASCII codes in CP437 too.
  return WriteEscaped(WithoutPadding(storedCp437), out, platform::WriteCp437AsUtf8);
}

}  // namespace

JsonRowWriter::JsonRowWriter(TextBlock& out, const std::vector<std::string>& names) : out_(out) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string start = i > 0 ? "," : "";
    AppendJsonString(start, names[i]);
    // Comma, quoted name and colon are put together once, so a row only copies them; the second of
    // the names a and b gives ,"b":
    memberStarts_.push_back(start + ':');
  }
}

void JsonRowWriter::beginRow() { out_.add("{"); }

void JsonRowWriter::value(std::size_t column, const ColumnValue& v) {
  using Kind = ColumnValue::Kind;
  const std::string& start = memberStarts_[column];
  // Six bytes for each byte is the worst case of a control character, and covers the three that
  // stored text can need; the 2 is for the quotes.
  const std::size_t textRoom = 6 * v.text.size() + 2;
  char* out = out_.room(start.size() + std::max(kValueTextRoom, textRoom));
  out = std::copy(start.begin(), start.end(), out);
  switch (v.kind) {
    case Kind::None: out = std::copy_n("null", 4, out); break;
    case Kind::Whole: out = WriteNumberText(v.whole, out); break;
    case Kind::Real: out = WriteNumberText(v.real, out); break;
    case Kind::StoredText: out = WriteJsonStoredText(v.text, out); break;
    case Kind::Text: out = WriteJsonString(v.text, out); break;
    case Kind::Date:
      *out++ = '"';
      out = rules::WriteIsoText(v.date, out);
      *out++ = '"';
      break;
    case Kind::YesNo: out = v.yes ? std::copy_n("true", 4, out) : std::copy_n("false", 5, out); break;
  }
  // The block ends where the writing stopped, not where the reserved room does.
  out_.endAt(out);
}

void JsonRowWriter::endRow() { out_.add("}\n"); }

void AppendJsonObject(std::string& out, const std::vector<std::string>& names, const std::vector<FieldValue>& values) {
  TextBlock block;
  JsonRowWriter writer(block, names);
  writer.beginRow();
  // Stops at the shorter of the two lists, since a value without a name has no member start to
  // use.
  for (std::size_t i = 0; i < values.size() && i < names.size(); ++i) writer.value(i, BorrowedValue(values[i]));
  writer.endRow();
  out += block.text();
}

void AppendJsonString(std::string& out, std::string_view utf8) {
  const std::size_t at = out.size();
  // Grown to the worst case and then cut to what was written: abc adds 20 bytes first and keeps 5.
  out.resize(at + 6 * utf8.size() + 2);
  out.resize(static_cast<std::size_t>(WriteJsonString(utf8, out.data() + at) - out.data()));
}

}  // namespace exporting
