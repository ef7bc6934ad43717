// The report's charts as inline SVG written through the element builder: marks over time,
// bars by category and stacked shares. Each chart is an image for screen readers (its
// name as aria-label and <title>, a sentence of what it shows as <desc>), every mark has
// a <title> with its exact figure, and the colours are the style sheet's classes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "export/html_writer.h"

namespace exporting {

struct ChartLabel {
  std::string name;         // "Strokes per 18-hole round"
  std::string description;  // what the marks and lines are
};

// One round (or score) at its day.
struct TimeMark {
  std::int32_t day = 0;  // days since 1970-01-01
  double value = 0;
  std::uint32_t item = 0;  // what the chart's title function names
  bool highlighted = false;
};

struct TimeLine {
  HtmlName cssClass = "average-line";
  std::vector<std::pair<std::int32_t, double>> points;  // in date order
};

struct TimeChart {
  ChartLabel label;
  std::string valueTitle;  // the value axis's title with its unit
  HtmlName markClass = "game-mark";
  HtmlName highlightClass = "counting-mark";
  std::vector<TimeMark> marks;  // in date order
  // The text shown on hover over a mark, made as the mark is written so that no mark
  // holds text.
  std::function<std::string(std::uint32_t item)> title;
  std::vector<TimeLine> lines;
  std::optional<double> parLine;                        // a dashed line across at this value
  std::optional<std::pair<double, double>> fixedRange;  // the value axis, when not from the values
};

void WriteTimeChart(HtmlWriter& w, const TimeChart& chart);

struct Bar {
  std::string label;  // under the bar ("" for none)
  double value = 0;
  std::string valueText;  // over the bar ("" for none)
  std::string title;
};

struct BarChart {
  ChartLabel label;
  std::string valueTitle, categoryTitle;
  // Bars of values above 0 and below 0 (against par) are told apart by their class.
  HtmlName barClass = "bar", belowClass = "bar-below";
  std::vector<Bar> bars;
  bool signedValues = false;  // bars from 0 up or down, the axis around them
  double height = 260;        // in the drawing's units, of a width of 560
};

void WriteBarChart(HtmlWriter& w, const BarChart& chart);

struct StackedRow {
  std::string label;
  std::vector<double> parts;  // counts, in the order of the part names
};

struct StackedChart {
  ChartLabel label;
  std::vector<std::string> partNames;  // at most six, each drawn in the class "part-N"
  std::vector<StackedRow> rows;
};

// One bar per row across the whole width, split into the parts' shares.
void WriteStackedChart(HtmlWriter& w, const StackedChart& chart);

// A line of coloured keys with their names, for the caption under a chart.
struct LegendKey {
  HtmlName cssClass;
  std::string name;
};
void WriteLegend(HtmlWriter& w, std::span<const LegendKey> keys);

// A number with `decimals` places and a point, whatever the locale.
std::string Fixed(double value, int decimals);

}  // namespace exporting
