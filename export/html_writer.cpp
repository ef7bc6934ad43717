/*
 * Builds markup in a buffer and hands it to the sink in pieces of about 64 KiB, so a large page is
 * not held whole. Opening an element puts its name on a stack and closing takes it off, which
 * keeps the nesting right without the caller repeating names. Text and attribute values are
 * escaped as they enter the buffer. A page must end with finish(), which sends the remainder.
 */
#include "export/html_writer.h"

#include <stdexcept>
#include <utility>

#include "export/field_values.h"

namespace exporting {

namespace {

constexpr std::size_t kFlushSize = 64 * 1024;

// Printable ASCII that is no markup: most of a page, copied in runs.
bool IsPlain(unsigned char byte) {
  return byte >= 0x20 && byte < 0x7F && byte != '&' && byte != '<' && byte != '>' && byte != '"' && byte != '\'';
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    std::size_t plain = 0;
    while (plain < text.size() && IsPlain(static_cast<unsigned char>(text[plain]))) ++plain;
    out.append(text.data(), plain);
    text.remove_prefix(plain);
    if (text.empty()) break;
    unsigned char byte = static_cast<unsigned char>(text[0]);
    std::size_t length = Utf8CharLength(text);
    // A broken sequence or control byte is replaced one byte at a time, so the reading picks up
    // again at the very next byte.
    if (length == 0 || IsControlByte(byte)) {
      out += kReplacementCharacter;
      length = 1;
    } else if (byte == '&') {
      out += "&amp;";
    } else if (byte == '<') {
      out += "&lt;";
    } else if (byte == '>') {
      out += "&gt;";
    } else if (byte == '"') {
      out += "&quot;";
    } else if (byte == '\'') {
      out += "&#39;";
    } else {
      out += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
}

// The size is checked only after something was added, so the buffer runs past the limit; the extra
// 4096 bytes spare it a reallocation for small overruns.
HtmlWriter::HtmlWriter(PageSink sink) : sink_(std::move(sink)) { buffer_.reserve(kFlushSize + 4096); }

void HtmlWriter::startTag(HtmlName tag, Attributes attributes) {
  buffer_ += '<';
  buffer_ += tag.view();
  for (const auto& a : attributes) {
    buffer_ += ' ';
    buffer_ += a.name.view();
    buffer_ += "=\"";
    AppendEscaped(buffer_, a.value);
    buffer_ += '"';
  }
}

void HtmlWriter::open(HtmlName tag, Attributes attributes) {
  startTag(tag, attributes);
  buffer_ += '>';
  open_.push_back(tag);
}

void HtmlWriter::close() {
  if (open_.empty()) throw std::logic_error("HtmlWriter: close without an open element");
  buffer_ += "</";
  buffer_ += open_.back().view();
  buffer_ += '>';
  open_.pop_back();
  // Checked here and not in open() or text(), so one long text stays in the buffer until its
  // element closes.
  flushWhenFull();
}

void HtmlWriter::empty(HtmlName tag, Attributes attributes) {
  startTag(tag, attributes);
  // In HTML meta has no end tag and needs no slash; the SVG elements do.
  buffer_ += tag.view() == "meta" ? ">" : "/>";
  flushWhenFull();
}

void HtmlWriter::empty(HtmlName tag, Attributes attributes, HtmlName longName,
                       const std::function<void(const PageSink&)>& value) {
  startTag(tag, attributes);
  buffer_ += ' ';
  buffer_ += longName.view();
  buffer_ += "=\"";
  // Each piece is escaped by itself, so a piece must not end in the middle of a UTF-8 character.
  // Flushing inside the attribute is fine, as the sink only sees consecutive text.
  value([this](std::string_view piece) {
    AppendEscaped(buffer_, piece);
    flushWhenFull();
  });
  buffer_ += "\"/>";
  flushWhenFull();
}

void HtmlWriter::text(std::string_view utf8) { AppendEscaped(buffer_, utf8); }

void HtmlWriter::raw(RawHtml markup) { buffer_ += markup.view(); }

void HtmlWriter::newline() { buffer_ += '\n'; }

void HtmlWriter::element(HtmlName tag, Attributes attributes, std::string_view utf8) {
  open(tag, attributes);
  text(utf8);
  close();
}

void HtmlWriter::finish() {
  // Thrown before the remainder is sent, so the sink does not get the end of an unbalanced page.
  if (!open_.empty()) throw std::logic_error("HtmlWriter: elements left open");
  if (!buffer_.empty()) sink_(buffer_);
  buffer_.clear();
}

void HtmlWriter::flushWhenFull() {
  if (buffer_.size() < kFlushSize) return;
  sink_(buffer_);
  buffer_.clear();
}

}  // namespace exporting
