#include "export/json_writer.h"

#include <cstdio>

namespace exporting {

namespace {

struct JsonValue {
  std::string& out;
  void operator()(NoValue) const { out += "null"; }
  void operator()(std::int64_t v) const { AppendNumberText(out, v); }
  void operator()(float v) const { AppendNumberText(out, v); }
  void operator()(const std::string& text) const { AppendJsonString(out, text); }
  void operator()(bool v) const { out += v ? "true" : "false"; }
};

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (char c : utf8) {
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendJsonObject(std::string& out, const std::vector<std::string>& names, const std::vector<FieldValue>& values) {
  out += '{';
  for (std::size_t i = 0; i < values.size() && i < names.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, names[i]);
    out += ':';
    std::visit(JsonValue{out}, values[i]);
  }
  out += "}\n";
}

}  // namespace exporting
