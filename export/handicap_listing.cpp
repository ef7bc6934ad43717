/*
 * Turns a computed handicap history into output, either a table with a summary for a terminal or
 * one JSON object. Both walk the scores in the history's order and use each score's round index to
 * reach its round and course name, which lie in file order; the round in turn gives the index of
 * its file name. The small helpers render a missing value as the text the caller passes, blank in
 * the table and null in JSON.
 */
#include "export/handicap_listing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "export/field_values.h"
#include "export/json_writer.h"

namespace exporting {

namespace {

constexpr std::size_t kScoresShown = 20;
constexpr int kCourseColumn = 18;

using rules::ScoreFigures;
using rules::Tenths;

std::string TenthsOr(const std::optional<Tenths>& value, const char* none) {
  return value ? rules::TenthsText(*value) : none;
}

// For plain whole numbers; values in tenths go through TenthsOr, or they would show ten times too
// large.
template <class Number>
std::string NumberOr(const std::optional<Number>& value, const char* none) {
  return value ? std::to_string(*value) : none;
}

// A rating or slope of a damaged record may be no number at all.
std::string RealOr(const std::optional<rules::CourseRating>& course, float rules::CourseRating::*field,
                   const char* none) {
  // Infinity and NaN have no JSON form either, so they take the same way out as a course that was
  // not found.
  if (!course || !std::isfinite((*course).*field)) return none;
  return RealText((*course).*field);
}

// Characters, not bytes: a course name of accented letters takes as many columns as letters.
std::string PaddedToColumns(std::string_view utf8, int columns) {
  std::string out;
  int shown = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx; every other byte starts
    // a character.
    const bool starts = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
    // Stops at the start of the first character too many, not right after the last one counted, so
    // that one keeps its remaining bytes.
    if (starts && shown == columns) break;
    if (starts) ++shown;
    out += utf8[i];
  }
  // Five letters of which one is accented are 6 bytes but 5 columns, so a width of 18 adds 13
  // spaces. The difference is never negative, since the loop stops at the full width.
  return out + std::string(static_cast<std::size_t>(columns - shown), ' ');
}

// The values must match the format's conversions in type and order, as for printf; text beyond 255
// bytes is cut.
std::string Line(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// One row of the table, ended by a line feed, with a second row below it when the score has notes
// or an exceptional reduction.
std::string ScoreLine(const HandicapListing& l, const ScoreFigures& s) {
  const rules::Round& r = l.rounds[s.round];
  const std::string date = r.date ? rules::IsoText(*r.date) : "(no date)";
  // Zero holes means the number is not known.
  const std::string holes = r.holes ? std::to_string(r.holes) : "?";
  const std::string rating = RealOr(r.course, &rules::CourseRating::rating, "");
  const std::string slope = RealOr(r.course, &rules::CourseRating::slope, "");
  // The course name is padded apart from the two formatted parts because printf counts a width in
  // bytes. The temporary strings behind the c_str() calls live until the whole statement is done.
  std::string line =
      Line("%-10s ", date.c_str()) + PaddedToColumns(l.courseNames[s.round], kCourseColumn) +
      Line(" %5s %5d %3s %6s %5s %5s %1s %5s", holes.c_str(), r.gross, NumberOr(s.adjustedGross, "").c_str(),
           rating.c_str(), slope.c_str(), TenthsOr(s.differential, "").c_str(), s.counting ? "*" : "",
           TenthsOr(s.indexAfter, "").c_str());
  while (line.ends_with(' ')) line.pop_back();
  // Added after the trailing blanks of empty columns are gone; the other way round the loop would
  // stop at the line feed.
  line += "\n";
  std::string notes = rules::NoteText(s.notes);
  // The reduction is a whole number of strokes, so a 2 is shown as 2.0 by appending the decimal.
  if (s.exceptionalReduction > 0)
    notes += (notes.empty() ? "" : "; ") + std::string("exceptional: ") + std::to_string(s.exceptionalReduction) +
             ".0 off the most recent 20";
  // The 11 spaces are the date column of 10 and the blank after it, which puts the notes under the
  // course name.
  if (!notes.empty()) line += std::string(11, ' ') + notes + "\n";
  return line;
}

int DifferentialsOnRecord(const rules::HandicapHistory& h) {
  return static_cast<int>(
      std::ranges::count_if(h.scores, [](const ScoreFigures& s) { return s.differential.has_value(); }));
}

}  // namespace

std::string HandicapText(const HandicapListing& l) {
  const auto& scores = l.history.scores;
  // With 25 scores the first shown is index 5, and the heading reads 6 to 25 of 25; with 20 or
  // fewer it is 0. The test also keeps the unsigned subtraction from wrapping.
  const std::size_t first = scores.size() > kScoresShown ? scores.size() - kScoresShown : 0;
  std::string out = "Handicap index from the game records (World Handicap System)\n\n";
  if (scores.empty()) {
    out += "No game records.\n";
  } else {
    out += Line("Scores %zu to %zu of %zu, oldest first (--format json lists them all):\n", first + 1, scores.size(),
                scores.size());
    out += "Date       Course             Holes Gross Adj Rating Slope  Diff   Index\n";
    for (std::size_t k = first; k < scores.size(); ++k) out += ScoreLine(l, scores[k]);
  }
  // Counted over the whole history, not just the scores shown, since a score in the table may have
  // no differential.
  const int differentials = DifferentialsOnRecord(l.history);
  const int counting =
      static_cast<int>(std::ranges::count_if(scores, [](const ScoreFigures& s) { return s.counting; }));
  out += "\n";
  if (l.history.index)
    out +=
        "Index: " + rules::TenthsText(*l.history.index) + "   Low index: " + TenthsOr(l.history.lowIndex, "none") +
        "   Cap in force: " + rules::IndexCapText(l.history.cap) + "\n" +
        Line("* counts: the lowest %d of the most recent %d differentials.\n", counting, std::min(differentials, 20));
  else
    out += Line("Index: none (3 differentials are needed; %d on record)\n", differentials);
  out +=
      "Adjusted gross: net double bogey on each hole, par + 5 before the first index.\n"
      "The course file has no stroke index, so the extra strokes go to the holes where\n"
      "they raise the adjusted score.\n";
  return out;
}

std::string HandicapJson(const HandicapListing& l) {
  const auto& h = l.history;
  std::string out = "{\"index\": " + TenthsOr(h.index, "null") + ", \"low_index\": " + TenthsOr(h.lowIndex, "null") +
                    ", \"scores\": [";
  for (std::size_t k = 0; k < h.scores.size(); ++k) {
    const ScoreFigures& s = h.scores[k];
    const rules::Round& r = l.rounds[s.round];
    // The separator goes before each score, so no comma is left after the last one.
    out += k == 0 ? "\n" : ",\n";
    out += "{\"source_file\": ";
    AppendJsonString(out, l.fileNames[static_cast<std::size_t>(r.file)]);
    out += ", \"record_number\": " + std::to_string(r.recordNumber) + ", \"date\": ";
    if (r.date)
      AppendJsonString(out, rules::IsoText(*r.date));
    else
      out += "null";
    out += ", \"course_name\": ";
    // Looked up by the round's index, not by k: the scores may stand in another order than the
    // rounds and names.
    AppendJsonString(out, l.courseNames[s.round]);
    out += ", \"holes\": " + (r.holes ? std::to_string(r.holes) : std::string("null"));
    out += ", \"gross\": " + std::to_string(r.gross);
    out += ", \"adjusted_gross\": " + NumberOr(s.adjustedGross, "null");
    out += ", \"course_rating\": " + RealOr(r.course, &rules::CourseRating::rating, "null");
    out += ", \"slope\": " + RealOr(r.course, &rules::CourseRating::slope, "null");
    out += ", \"differential\": " + TenthsOr(s.differential, "null");
    out += std::string(", \"counting\": ") + (s.counting ? "true" : "false");
    out += ", \"index_after\": " + TenthsOr(s.indexAfter, "null");
    out += ", \"exceptional_reduction\": " + std::to_string(s.exceptionalReduction);
    out += ", \"note\": ";
    AppendJsonString(out, rules::NoteText(s.notes));
    out += "}";
  }
  // Without scores the brackets close on the same line as an empty array; otherwise they get a
  // line of their own.
  out += h.scores.empty() ? "]}\n" : "\n]}\n";
  return out;
}

}  // namespace exporting
