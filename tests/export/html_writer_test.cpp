// The page's element builder: what a text or an attribute value becomes on the page, and
// elements that must close in order.
#include "export/html_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

std::string Page(const std::function<void(exporting::HtmlWriter&)>& write) {
  std::string page;
  exporting::HtmlWriter w([&page](std::string_view piece) { page += piece; });
  write(w);
  w.finish();
  return page;
}

TEST(HtmlWriterTest, TextAndAttributeValuesAreEscapedAndCleaned) {
  struct Case {
    std::string text, shown;
  } cases[] = {
      {"<b>&\"'", "&lt;b&gt;&amp;&quot;&#39;"},
      {"J\xC3\xBCrgen \xE2\x98\xBA", "J\xC3\xBCrgen \xE2\x98\xBA"},  // UTF-8 stays
      {"a\x1B[31mb", "a\xEF\xBF\xBD[31mb"},                          // ESC
      {"tab\there\nnul", "tab\xEF\xBF\xBDhere\xEF\xBF\xBDnul"},
      {std::string("x\0y", 3), "x\xEF\xBF\xBDy"},
      {"del\x7F", "del\xEF\xBF\xBD"},
      {"caf\xE9", "caf\xEF\xBF\xBD"},            // a Latin-1 byte is no UTF-8
      {"\xE2\x98", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a character cut short
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // an overlong form
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Page([&](auto& w) { w.element("p", c.text); }), "<p>" + c.shown + "</p>") << c.text;
    EXPECT_EQ(Page([&](auto& w) {
                w.empty("rect", {{"aria-label", c.text}});
              }),
              "<rect aria-label=\"" + c.shown + "\"/>")
        << c.text;
  }
}

TEST(HtmlWriterTest, ElementsCloseInOrderAndRawMarkupPassesAsItIs) {
  std::string page = Page([](auto& w) {
    w.raw(exporting::RawHtml("<!DOCTYPE html>"));
    exporting::HtmlElement body(w, "body", {{"class", "a b"}});
    w.empty("meta", {{"charset", "utf-8"}});
    w.open("svg");
    w.empty("line", {{"x1", "1"}});
    w.close();
  });
  EXPECT_EQ(page, "<!DOCTYPE html><body class=\"a b\"><meta charset=\"utf-8\"><svg><line x1=\"1\"/></svg></body>");

  exporting::HtmlWriter w([](std::string_view) {});
  EXPECT_THROW(w.close(), std::logic_error);
  w.open("p");
  EXPECT_THROW(w.finish(), std::logic_error);
}

TEST(HtmlWriterTest, ALongPageReachesTheSinkInPiecesAndWhole) {
  std::string page;
  int pieces = 0;
  exporting::HtmlWriter w([&](std::string_view piece) {
    page += piece;
    ++pieces;
  });
  for (int i = 0; i < 20000; ++i) w.element("td", std::to_string(i));
  w.finish();
  EXPECT_GT(pieces, 1);
  EXPECT_EQ(page.substr(0, 20), "<td>0</td><td>1</td>");
  EXPECT_EQ(page.substr(page.size() - 14), "<td>19999</td>");
}

// A line through a season of points is written as it is made: no piece the sink gets is
// much longer than the writer's block, and the attribute is escaped as a whole one would be.
TEST(HtmlWriterTest, AnAttributeWrittenInPiecesIsNeverHeldWhole) {
  std::string page;
  std::size_t longest = 0;
  exporting::HtmlWriter w([&](std::string_view piece) {
    page += piece;
    longest = std::max(longest, piece.size());
  });
  std::string whole;
  w.empty("polyline", {{"class", "index-line"}}, "points", [&](const exporting::PageSink& write) {
    for (int i = 0; i < 100000; ++i) {
      const std::string point = (i > 0 ? " " : "") + std::to_string(i) + "," + std::to_string(i % 300);
      write(point);
      whole += point;
    }
    write("<&>");
  });
  w.finish();
  EXPECT_EQ(page, "<polyline class=\"index-line\" points=\"" + whole + "&lt;&amp;&gt;\"/>");
  EXPECT_GT(page.size(), 900000u);
  EXPECT_LT(longest, 70000u);
}

}  // namespace
