#include "export/field_table.h"

#include <functional>

#include "export/iso_date.h"

namespace exporting {

namespace {

template <class Record>
struct Field {
  std::string name;
  std::function<FieldValue(const Record&)> value;
};

template <class Record>
using Fields = std::vector<Field<Record>>;

FieldValue Whole(std::int64_t v) { return v; }

// Read from the date as exported (zero bytes of its padding are blanks there, as on the
// screens), so a date shown in one column is never missing from the other.
FieldValue IsoDateValue(const std::string& stored) {
  auto iso = IsoDate(std::get<std::string>(TextValue(stored)));
  if (!iso) return NoValue{};
  return *iso;
}

using store::GameRecord;

// In record order, the holes where the record keeps them.
Fields<GameRecord> MakeGameFields() {
  Fields<GameRecord> f = {
      {"player_index", [](const GameRecord& g) { return RealValue(g.PlayerIndex); }},
      {"greens_in_reg", [](const GameRecord& g) { return Whole(g.GreensInReg); }},
      {"total_putts", [](const GameRecord& g) { return Whole(g.TotalPutts); }},
      {"par3_holes", [](const GameRecord& g) { return Whole(g.Par3Holes); }},
      {"fairway_holes", [](const GameRecord& g) { return Whole(g.FairwayHoles); }},
      {"fairways_hit", [](const GameRecord& g) { return Whole(g.FairwaysHit); }},
      {"sand_saves", [](const GameRecord& g) { return Whole(g.SandSaves); }},
      {"game_date", [](const GameRecord& g) { return TextValue(g.GameDate); }},
      {"game_date_iso", [](const GameRecord& g) { return IsoDateValue(g.GameDate); }},
      {"course_name", [](const GameRecord& g) { return TextValue(g.CourseName); }},
      {"city", [](const GameRecord& g) { return TextValue(g.City); }},
      {"state", [](const GameRecord& g) { return TextValue(g.State); }},
      {"partner", [](const GameRecord& g) { return TextValue(g.Partner); }},
      {"green_fee", [](const GameRecord& g) { return RealValue(g.GreenFee); }},
      {"cart_fee", [](const GameRecord& g) { return RealValue(g.CartFee); }},
      {"nines_code", [](const GameRecord& g) { return TextValue(g.NinesCode); }},
      {"holes_played", [](const GameRecord& g) { return RealValue(g.HolesPlayed); }},
      {"total_strokes", [](const GameRecord& g) { return RealValue(g.TotalStrokes); }},
      {"holes_in_one", [](const GameRecord& g) { return Whole(g.HolesInOne); }},
      {"double_eagles", [](const GameRecord& g) { return Whole(g.DoubleEagles); }},
      {"eagles", [](const GameRecord& g) { return Whole(g.Eagles); }},
      {"birdies", [](const GameRecord& g) { return Whole(g.Birdies); }},
      {"pars", [](const GameRecord& g) { return Whole(g.Pars); }},
      {"bogeys", [](const GameRecord& g) { return Whole(g.Bogeys); }},
      {"double_bogeys", [](const GameRecord& g) { return Whole(g.DoubleBogeys); }},
      {"triple_bogeys", [](const GameRecord& g) { return Whole(g.TripleBogeys); }},
      {"others", [](const GameRecord& g) { return Whole(g.Others); }},
      {"strokes_per_hole", [](const GameRecord& g) { return RealValue(g.StrokesPerHole); }},
      {"rate_greens", [](const GameRecord& g) { return Whole(g.RateGreens); }},
      {"rate_fairways", [](const GameRecord& g) { return Whole(g.RateFairways); }},
      {"rate_layout", [](const GameRecord& g) { return Whole(g.RateLayout); }},
      {"rate_facilities", [](const GameRecord& g) { return Whole(g.RateFacilities); }},
      {"rate_personnel", [](const GameRecord& g) { return Whole(g.RatePersonnel); }},
      {"rate_overall", [](const GameRecord& g) { return Whole(g.RateOverall); }},
  };
  for (std::size_t h = 0; h < 18; ++h) {
    std::string hole = "hole_" + std::to_string(h + 1);
    f.push_back({hole + "_par", [h](const GameRecord& g) { return Whole(g.Holes[h].Par); }});
    f.push_back({hole + "_strokes", [h](const GameRecord& g) { return Whole(g.Holes[h].Strokes); }});
  }
  Fields<GameRecord> tail = {
      {"front_par", [](const GameRecord& g) { return Whole(g.FrontPar); }},
      {"front_strokes", [](const GameRecord& g) { return Whole(g.FrontStrokes); }},
      {"back_par", [](const GameRecord& g) { return Whole(g.BackPar); }},
      {"back_strokes", [](const GameRecord& g) { return Whole(g.BackStrokes); }},
      {"par_played", [](const GameRecord& g) { return Whole(g.ParPlayed); }},
      {"net_score", [](const GameRecord& g) { return RealValue(g.NetScore); }},
      {"net_per_hole", [](const GameRecord& g) { return RealValue(g.NetPerHole); }},
      {"course_handicap", [](const GameRecord& g) { return Whole(g.CourseHandicap); }},
      {"writer_tag", [](const GameRecord& g) { return TextValue(g.WriterTag); }},
      {"saved_flag", [](const GameRecord& g) { return Whole(g.SavedFlag); }},
  };
  f.insert(f.end(), tail.begin(), tail.end());
  return f;
}

using store::CourseRecord;

Fields<CourseRecord> MakeCourseFields() {
  Fields<CourseRecord> f = {
      {"course_name", [](const CourseRecord& c) { return TextValue(c.CourseName); }},
      {"city", [](const CourseRecord& c) { return TextValue(c.City); }},
      {"state", [](const CourseRecord& c) { return TextValue(c.State); }},
      {"course_par", [](const CourseRecord& c) { return Whole(c.CoursePar); }},
      {"rating", [](const CourseRecord& c) { return RealValue(c.Rating); }},
      {"slope", [](const CourseRecord& c) { return RealValue(c.Slope); }},
      {"front_par", [](const CourseRecord& c) { return Whole(c.FrontPar); }},
      {"back_par", [](const CourseRecord& c) { return Whole(c.BackPar); }},
  };
  for (std::size_t h = 0; h < 18; ++h)
    f.push_back({"hole_" + std::to_string(h + 1) + "_par", [h](const CourseRecord& c) { return Whole(c.HolePar[h]); }});
  f.push_back({"writer_tag", [](const CourseRecord& c) { return TextValue(c.WriterTag); }});
  f.push_back({"saved_flag", [](const CourseRecord& c) { return Whole(c.SavedFlag); }});
  return f;
}

template <class Record>
std::vector<std::string> ColumnsOf(const Fields<Record>& fields) {
  std::vector<std::string> names = {"source_file", "record_number"};
  for (const auto& f : fields) names.push_back(f.name);
  return names;
}

template <class Record>
std::vector<FieldValue> RowOf(const Fields<Record>& fields, std::string_view source, int number, const Record& r) {
  std::vector<FieldValue> row;
  row.reserve(fields.size() + 2);
  row.push_back(FileNameValue(source));
  row.emplace_back(std::int64_t{number});
  for (const auto& f : fields) row.push_back(f.value(r));
  return row;
}

const Fields<GameRecord>& GameFields() {
  static const Fields<GameRecord> fields = MakeGameFields();
  return fields;
}

const Fields<CourseRecord>& CourseFields() {
  static const Fields<CourseRecord> fields = MakeCourseFields();
  return fields;
}

}  // namespace

const std::vector<std::string>& GameColumns() {
  static const std::vector<std::string> names = ColumnsOf(GameFields());
  return names;
}

std::vector<FieldValue> GameRow(std::string_view sourceFile, int recordNumber, const GameRecord& game) {
  return RowOf(GameFields(), sourceFile, recordNumber, game);
}

const std::vector<std::string>& CourseColumns() {
  static const std::vector<std::string> names = ColumnsOf(CourseFields());
  return names;
}

std::vector<FieldValue> CourseRow(std::string_view sourceFile, int recordNumber, const CourseRecord& course) {
  return RowOf(CourseFields(), sourceFile, recordNumber, course);
}

}  // namespace exporting
