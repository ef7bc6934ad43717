// The report page's markup, written through one element builder: tag and attribute names
// are literals of the program, every text and attribute value is escaped on its way out
// (markup characters as entities, control bytes and broken UTF-8 as U+FFFD), and markup
// passed through unchanged is a type of its own that only a literal can make.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace exporting {

// Where the page goes, piece by piece (a file, standard output, a string).
using PageSink = std::function<void(std::string_view)>;

// A tag or attribute name, written into the program.
class HtmlName {
 public:
  consteval HtmlName(const char* name) : name_(name) {}  // NOLINT: a literal is the point
  std::string_view view() const { return name_; }

 private:
  const char* name_;
};

// Markup the program holds as it is (the style sheet, the doctype), never data.
class RawHtml {
 public:
  consteval explicit RawHtml(const char* markup) : markup_(markup) {}
  std::string_view view() const { return markup_; }

 private:
  const char* markup_;
};

struct Attribute {
  HtmlName name;
  std::string value;
};
using Attributes = std::initializer_list<Attribute>;

// `text` (UTF-8) as it may stand in an element or a quoted attribute value.
void AppendEscaped(std::string& out, std::string_view text);

class HtmlWriter {
 public:
  explicit HtmlWriter(PageSink sink);
  HtmlWriter(const HtmlWriter&) = delete;
  HtmlWriter& operator=(const HtmlWriter&) = delete;

  void open(HtmlName tag, Attributes attributes = {});
  void close();  // the innermost open element
  // An element without content: <meta ...> in HTML, <line .../> in SVG.
  void empty(HtmlName tag, Attributes attributes = {});
  // One whose last attribute, `longName`, `value` writes piece by piece (a line through
  // thousands of points), so that its text is never held whole.
  void empty(HtmlName tag, Attributes attributes, HtmlName longName, const std::function<void(const PageSink&)>& value);
  void text(std::string_view utf8);
  void raw(RawHtml markup);
  void newline();
  // <tag ...>text</tag>
  void element(HtmlName tag, Attributes attributes, std::string_view utf8);
  void element(HtmlName tag, std::string_view utf8) { element(tag, {}, utf8); }
  // Sends what is left; every element must be closed.
  void finish();

 private:
  void startTag(HtmlName tag, Attributes attributes);
  void flushWhenFull();

  PageSink sink_;
  std::string buffer_;
  std::vector<HtmlName> open_;
};

// Opens an element for the lifetime of a scope.
class HtmlElement {
 public:
  HtmlElement(HtmlWriter& writer, HtmlName tag, Attributes attributes = {}) : writer_(writer) {
    writer_.open(tag, attributes);
  }
  ~HtmlElement() { writer_.close(); }
  HtmlElement(const HtmlElement&) = delete;
  HtmlElement& operator=(const HtmlElement&) = delete;

 private:
  HtmlWriter& writer_;
};

}  // namespace exporting
