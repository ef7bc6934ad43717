#include "export/svg_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "export/html_text.h"

namespace exporting {

namespace {

constexpr double kWidth = 720;
constexpr double kLeft = 44, kRight = 12, kTop = 12, kBottom = 28;  // room for the axes' labels

// Coordinates with a point and one decimal, whatever the locale.
std::string N(double v) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 1);
  return std::string(buffer, result.ptr);
}

// A value on an axis: whole ones without decimals, huge ones (from a damaged file) in
// exponent form.
std::string AxisLabel(double v) {
  if (std::fabs(v) >= 1e15) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
  }
  return std::floor(v) == v ? std::to_string(static_cast<long long>(v)) : N(v);
}

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// A round top for an axis: 10, 20, 50, 100, 200, ... at or above the largest value.
double AxisTop(double largest) {
  double top = 1;
  while (top < largest) {
    if (top * 2 >= largest) return top * 2;
    if (top * 5 >= largest) return top * 5;
    top *= 10;
  }
  return top;
}

std::string SvgStart(double height, const std::string& label) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" viewBox=\"0 0 " + N(kWidth) + " " + N(height) +
         "\" role=\"img\" aria-label=\"" + EscapeHtml(label) + "\">\n";
}

// The horizontal grid with its values on the left, from 0 to top in fifths.
std::string ValueGrid(double top, double plotTop, double plotHeight, double plotWidth) {
  std::string s;
  for (int i = 0; i <= 5; ++i) {
    double value = top * i / 5;
    double y = plotTop + plotHeight - plotHeight * i / 5;
    s += "<line class=\"grid\" x1=\"" + N(kLeft) + "\" y1=\"" + N(y) + "\" x2=\"" + N(kLeft + plotWidth) + "\" y2=\"" +
         N(y) + "\"/>";
    s += "<text class=\"axis\" x=\"" + N(kLeft - 6) + "\" y=\"" + N(y + 4) + "\" text-anchor=\"end\">" +
         AxisLabel(value) + "</text>\n";
  }
  return s;
}

}  // namespace

std::string SeasonColour(std::size_t season) {
  static constexpr const char* kColours[] = {"#2e7d32", "#1565c0", "#c62828", "#6a1b9a", "#ef6c00", "#00838f"};
  return kColours[season % std::size(kColours)];
}

std::string GameScoreChart(const std::vector<GameMark>& games) {
  const double height = 240, plotHeight = height - kTop - kBottom, plotWidth = kWidth - kLeft - kRight;
  double largest = 0;
  for (const auto& g : games) largest = std::max({largest, Finite(g.strokes), Finite(g.net)});
  double top = AxisTop(std::max(largest, 1.0));
  std::string s = SvgStart(height, "Strokes of every game, NET score beside them");
  s += ValueGrid(top, kTop, plotHeight, plotWidth);
  double slot = plotWidth / std::max<std::size_t>(games.size(), 1);
  double labelEvery = std::ceil(static_cast<double>(games.size()) / 30.0);
  for (std::size_t i = 0; i < games.size(); ++i) {
    const auto& g = games[i];
    double x = kLeft + slot * static_cast<double>(i);
    double barHeight = plotHeight * std::clamp(Finite(g.strokes) / top, 0.0, 1.0);
    double netY = kTop + plotHeight - plotHeight * std::clamp(Finite(g.net) / top, 0.0, 1.0);
    std::string title = "<title>" + EscapeHtml(g.title) + "</title>";
    s += "<rect class=\"game-mark\" x=\"" + N(x + slot * 0.15) + "\" y=\"" + N(kTop + plotHeight - barHeight) +
         "\" width=\"" + N(slot * 0.5) + "\" height=\"" + N(barHeight) + "\">" + title + "</rect>";
    s += "<circle class=\"net-mark\" cx=\"" + N(x + slot * 0.8) + "\" cy=\"" + N(netY) + "\" r=\"" +
         N(std::clamp(slot * 0.18, 1.5, 5.0)) + "\">" + title + "</circle>";
    if (static_cast<int>(i) % static_cast<int>(labelEvery) == 0)
      s += "<text class=\"axis\" x=\"" + N(x + slot * 0.5) + "\" y=\"" + N(height - 10) + "\" text-anchor=\"middle\">" +
           std::to_string(g.recordNumber) + "</text>";
    s += "\n";
  }
  s += "</svg>\n";
  return s;
}

std::string HorizontalBarChart(const std::vector<LabelledValue>& rows) {
  const double rowHeight = 22, labelWidth = 230, valueWidth = 130;
  const double height = kTop * 2 + rowHeight * static_cast<double>(std::max<std::size_t>(rows.size(), 1));
  double largest = 1;
  for (const auto& r : rows) largest = std::max(largest, Finite(r.value));
  const double barRoom = kWidth - labelWidth - valueWidth;
  std::string s = SvgStart(height, "Average strokes per course");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    double y = kTop + rowHeight * static_cast<double>(i);
    double length = barRoom * std::clamp(Finite(r.value) / largest, 0.0, 1.0);
    s += "<text class=\"label\" x=\"" + N(labelWidth - 8) + "\" y=\"" + N(y + 15) + "\" text-anchor=\"end\">" +
         EscapeHtml(r.label) + "</text>";
    s += "<rect class=\"course-mark\" x=\"" + N(labelWidth) + "\" y=\"" + N(y + 3) + "\" width=\"" + N(length) +
         "\" height=\"" + N(rowHeight - 6) + "\"><title>" + EscapeHtml(r.label + ": " + r.valueText) +
         "</title></rect>";
    s += "<text class=\"value\" x=\"" + N(labelWidth + length + 6) + "\" y=\"" + N(y + 15) + "\">" +
         EscapeHtml(r.valueText) + "</text>\n";
  }
  s += "</svg>\n";
  return s;
}

std::string SeasonComparisonChart(const std::vector<std::string>& series, const std::vector<SeasonGroup>& seasons) {
  const double height = 250, plotHeight = height - kTop - kBottom - 16;
  const double gap = 24, panelWidth = (kWidth - gap * static_cast<double>(series.size() + 1)) /
                                      static_cast<double>(std::max<std::size_t>(series.size(), 1));
  std::string s = SvgStart(height, "Greens, fairways and putting per season");
  double slot = panelWidth / static_cast<double>(std::max<std::size_t>(seasons.size(), 1));
  for (std::size_t k = 0; k < series.size(); ++k) {
    double left = gap + (panelWidth + gap) * static_cast<double>(k);
    double largest = 0;
    for (const auto& season : seasons)
      if (k < season.values.size()) largest = std::max(largest, Finite(season.values[k].value));
    double top = AxisTop(std::max(largest, 1.0));
    s += "<text class=\"label\" x=\"" + N(left + panelWidth / 2) + "\" y=\"" + N(kTop + 4) +
         "\" text-anchor=\"middle\">" + EscapeHtml(series[k]) + "</text>";
    s += "<line class=\"grid\" x1=\"" + N(left) + "\" y1=\"" + N(kTop + 16 + plotHeight) + "\" x2=\"" +
         N(left + panelWidth) + "\" y2=\"" + N(kTop + 16 + plotHeight) + "\"/>\n";
    for (std::size_t i = 0; i < seasons.size(); ++i) {
      if (k >= seasons[i].values.size()) continue;
      const auto& v = seasons[i].values[k];
      double barHeight = plotHeight * std::clamp(Finite(v.value) / top, 0.0, 1.0);
      double x = left + slot * static_cast<double>(i);
      double y = kTop + 16 + plotHeight - barHeight;
      s += "<rect class=\"season-mark\" fill=\"" + SeasonColour(i) + "\" x=\"" + N(x + slot * 0.15) + "\" y=\"" + N(y) +
           "\" width=\"" + N(slot * 0.7) + "\" height=\"" + N(barHeight) + "\"><title>" +
           EscapeHtml(seasons[i].name + ", " + series[k] + ": " + v.valueText) + "</title></rect>";
      s += "<text class=\"value\" x=\"" + N(x + slot * 0.5) + "\" y=\"" + N(y - 4) + "\" text-anchor=\"middle\">" +
           EscapeHtml(v.valueText) + "</text>";
      s += "<text class=\"axis\" x=\"" + N(x + slot * 0.5) + "\" y=\"" + N(height - 10) + "\" text-anchor=\"middle\">" +
           std::to_string(i + 1) + "</text>\n";
    }
  }
  s += "</svg>\n";
  return s;
}

}  // namespace exporting
