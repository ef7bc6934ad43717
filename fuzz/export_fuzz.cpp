// The export and the season report over any game file: every record becomes one CSV row
// of the header's width (read back by an RFC 4180 reader), one JSON line that parses as an
// object of the same names, and one mark in the report, whose tags all close in order.
//
// Input: a game file of up to 8 records (a trailing partial record is not one).
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/csv_writer.h"
#include "export/data_files.h"
#include "export/field_table.h"
#include "export/json_writer.h"
#include "export/season_report.h"
#include "fuzz/support/fuzz_input.h"
#include "rules/game_date.h"

namespace {

using fuzzing::Check;

// The fields of each CSV row, quotes undone; the rows end in CR LF.
std::vector<std::vector<std::string>> ReadCsv(std::string_view csv) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    char c = csv[i];
    if (quoted) {
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
        rows.back().back() += '"', ++i;
      else if (c == '"')
        quoted = false;
      else
        rows.back().back() += c;
    } else if (c == '"') {
      Check(rows.back().back().empty(), "a quote only opens a field");
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r') {
      Check(i + 1 < csv.size() && csv[i + 1] == '\n', "a CR outside quotes ends a row with LF");
      ++i;
      rows.emplace_back(1);
    } else {
      Check(c != '\n', "no bare LF outside quotes");
      rows.back().back() += c;
    }
  }
  Check(!quoted, "every quoted field is closed");
  Check(rows.back().size() == 1 && rows.back()[0].empty(), "the last row ends with CR LF");
  rows.pop_back();
  return rows;
}

// A JSON reader of what the export writes: one object of strings, numbers and null. It
// returns the member names, or fails the check.
class JsonLine {
 public:
  explicit JsonLine(std::string_view s) : s_(s) {}
  std::vector<std::string> names() {
    std::vector<std::string> names;
    expect('{');
    while (true) {
      names.push_back(string());
      expect(':');
      value();
      if (peek() == '}') break;
      expect(',');
    }
    expect('}');
    Check(at_ == s_.size(), "nothing after the object");
    return names;
  }

 private:
  char at(std::size_t i) const { return i < s_.size() ? s_[i] : '\0'; }
  char peek() const { return at(at_); }
  void expect(char c) {
    Check(peek() == c, std::string("JSON expects ") + c + " at " + std::to_string(at_));
    ++at_;
  }
  std::string string() {
    expect('"');
    std::string out;
    while (peek() != '"') {
      char c = peek();
      Check(c != '\0' && static_cast<unsigned char>(c) >= 0x20, "no control character in a JSON string");
      if (c == '\\') {
        ++at_;
        char e = peek();
        Check(std::string_view("\"\\/bfnrtu").find(e) != std::string_view::npos && e != '\0', "a known escape");
        if (e == 'u') {
          for (std::size_t k = 1; k <= 4; ++k)
            Check(std::isxdigit(static_cast<unsigned char>(at(at_ + k))) != 0, "\\u and 4 hex digits");
          at_ += 4;
        }
      }
      out += c;
      ++at_;
    }
    ++at_;
    return out;
  }
  void value() {
    if (peek() == '"') {
      string();
    } else if (s_.substr(at_, 4) == "null" || s_.substr(at_, 4) == "true") {
      at_ += 4;
    } else if (s_.substr(at_, 5) == "false") {
      at_ += 5;
    } else {
      // JSON's number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
      auto digits = [&] {
        std::size_t start = at_;
        while (std::isdigit(static_cast<unsigned char>(peek())) != 0) ++at_;
        Check(at_ > start, "digits in a JSON number at " + std::to_string(start));
        return at_ - start;
      };
      if (peek() == '-') ++at_;
      bool leadingZero = peek() == '0';
      std::size_t n = digits();
      Check(!leadingZero || n == 1, "no leading zero in a JSON number");
      if (peek() == '.') ++at_, digits();
      if (peek() == 'e' || peek() == 'E') {
        ++at_;
        if (peek() == '+' || peek() == '-') ++at_;
        digits();
      }
    }
  }
  std::string_view s_;
  std::size_t at_ = 0;
};

// Every element of the page closes in the order it opened (void and self-closed ones apart).
void CheckTagsBalance(std::string_view html) {
  static const std::vector<std::string_view> kVoid = {"meta", "!DOCTYPE"};
  std::vector<std::string> open;
  for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    std::size_t end = html.find('>', at);
    Check(end != std::string_view::npos, "every tag ends");
    std::string_view tag = html.substr(at + 1, end - at - 1);
    bool closing = tag.starts_with('/');
    std::string_view name = tag.substr(closing ? 1 : 0, tag.find_first_of(" />", closing ? 1 : 0) - (closing ? 1 : 0));
    Check(!name.empty(), "a tag has a name");
    if (closing) {
      Check(!open.empty() && open.back() == name, "</" + std::string(name) + "> closes the last open element");
      open.pop_back();
    } else if (!tag.ends_with('/') && std::find(kVoid.begin(), kVoid.end(), name) == kVoid.end()) {
      open.emplace_back(name);
    }
    if (!closing && name == "style") at = html.find("</style>", at) - 1;  // CSS may hold '>' in selectors
  }
  Check(open.empty(), "no element is left open");
}

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, std::min<std::size_t>(size, 8 * store::GameRecord::kLength));
  exporting::RecordsOf<store::GameRecord> season{"/golf/F\x1B.DAT", {}};
  for (std::size_t at = 0; at + store::GameRecord::kLength <= bytes.size(); at += store::GameRecord::kLength)
    season.records.push_back(store::GameRecord::Decode(bytes.subspan(at, store::GameRecord::kLength)));

  const auto& names = exporting::GameColumns();
  std::string csv, json;
  exporting::AppendCsvHeader(csv, names);
  for (std::size_t n = 0; n < season.records.size(); ++n) {
    auto row = exporting::GameRow("F.DAT", static_cast<int>(n + 1), season.records[n]);
    exporting::AppendCsvRow(csv, row);
    exporting::AppendJsonObject(json, names, row);
  }
  auto rows = ReadCsv(csv);
  Check(rows.size() == season.records.size() + 1, "one CSV row per record after the header");
  for (std::size_t r = 1; r < rows.size(); ++r) {
    Check(rows[r].size() == names.size(), "every CSV row has the header's width");
    Check(rows[r][0] == "F.DAT" && rows[r][1] == std::to_string(r), "each row names its file and record");
  }
  std::size_t lines = 0;
  for (std::size_t at = 0; at < json.size(); ++lines) {
    std::size_t end = json.find('\n', at);
    Check(end != std::string::npos, "every JSON line ends");
    Check(JsonLine(std::string_view(json).substr(at, end - at)).names() == names,
          "a JSON object has the columns' names");
    at = end + 1;
  }
  Check(lines == season.records.size(), "one JSON line per record");

  exporting::SeasonReportData report;
  report.fileNames.push_back(season.fileName());
  // A record before the first date that reads has no place on the time axis.
  std::size_t placed = 0;
  for (std::size_t n = 0; n < season.records.size(); ++n) {
    report.addGame(0, static_cast<int>(n + 1), season.records[n]);
    if (placed > 0 || rules::ReadGameDate(season.records[n].GameDate)) ++placed;
  }
  std::string html = exporting::SeasonReportHtml(report);
  CheckTagsBalance(html);
  Check(Count(html, "class=\"game-mark\"") == placed, "one mark per placed game in the report");
  Check(std::none_of(html.begin(), html.end(), [](char c) { return (c >= 0 && c < 0x20 && c != '\n') || c == 0x7F; }),
        "no control byte but the line end in the page");
  return 0;
}
