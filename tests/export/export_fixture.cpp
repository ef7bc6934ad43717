/*
 * Builds the sample data that the export tests share and runs shell commands for them.
 * WriteSeasons makes records with Game, joins them with FileOf and writes them beside a course
 * file and a player file, handing the game records back so that tests can work out expected
 * figures. The records include awkward values on purpose, and tests rely on their exact order and
 * numbers. RunIn goes through the shell, so text that is to arrive literally passes through Quoted
 * first.
 */
#include "export_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include "store/bytes.h"

namespace export_test {

// Fills a plausible round that callers then bend to their needs. The hole count is a divisor and
// also the number of hole entries filled, so it must be above zero and within the record's holes.
store::GameRecord Game(const std::string& course, float holes, float strokes, float net) {
  store::GameRecord g;
  g.GameDate = store::Padded("06/05/95", 10);
  g.CourseName = store::Padded(course, 18);
  g.City = store::Padded("Carmel", 18);
  g.State = "CA";
  g.Partner = store::Padded("None Listed", 30);
  g.GreenFee = 25, g.CartFee = 12.5f;
  g.NinesCode = holes == 18.0f ? "FB@18" : "F@@09";
  g.HolesPlayed = holes, g.TotalStrokes = strokes, g.NetScore = net;
  g.StrokesPerHole = strokes / holes, g.NetPerHole = net / holes;
  g.GreensInReg = 5, g.TotalPutts = holes == 18.0f ? 34 : 17, g.FairwayHoles = 10, g.FairwaysHit = 6;
  g.Par3Holes = 4, g.Pars = 6, g.Bogeys = 8;
  // Strokes repeat 4, 5, 6 whatever total was passed in: 90 over 18 holes, 45 over nine. That is
  // why a round with 88 total strokes still has an adjusted gross of 90. Holes beyond the count
  // keep their defaults.
  for (std::size_t h = 0; h < static_cast<std::size_t>(holes); ++h)
    g.Holes[h] = {4, static_cast<std::int16_t>(h % 3 + 4)};
  g.FrontPar = 36, g.BackPar = 36, g.ParPlayed = holes == 18.0f ? 72 : 36;
  g.RateGreens = g.RateFairways = g.RateLayout = g.RateFacilities = g.RatePersonnel = g.RateOverall = 3;
  g.WriterTag = store::kGameWriterTag;
  g.SavedFlag = 1;
  return g;
}

// Records follow each other with no header or separator, so record n starts at (n - 1) times the
// record size.
std::vector<std::uint8_t> FileOf(const std::vector<store::GameRecord>& games) {
  std::vector<std::uint8_t> bytes;
  for (const auto& g : games) {
    auto b = g.Encode();
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  return bytes;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

Seasons WriteSeasons(const std::filesystem::path& folder) {
  Seasons s;
  auto a = Game("PEBBLE BEACH", 18, 90, 80);
  a.Partner = store::Padded("J\x81rgen M\x94ller", 30);  // CP437 u and o with diaeresis
  auto b = Game("PEBBLE BEACH", 18, 100, 88);
  // NaN has no CSV or JSON number, and it is what makes the program report record 2 as damaged.
  b.GreenFee = std::numeric_limits<float>::quiet_NaN();
  b.CartFee = 1e30f;
  b.Partner = store::Padded("<b>&", 30);
  b.GameDate = store::Padded("June 5", 10);
  auto c = Game("SPYGLASS HILL", 9, 45, 40);
  c.SavedFlag = 2;  // chosen for deletion, not yet compacted away: still listed
  auto d = Game("SPYGLASS HILL", 18, 95, 85);
  d.Partner = store::Padded("Smith, \"Bo\"", 30);
  s.first = {a, b, c, d};
  auto e = Game("PEBBLE BEACH", 18, 88, 79);
  e.GameDate = store::Padded("04-12-2026", 10);
  auto f = Game("LINKS", 9, 41, 37);
  f.NinesCode = "B@@09";
  s.second = {e, f};
  WriteBytes(folder / "CARD_LAN.DAT", FileOf(s.first));
  auto second = FileOf(s.second);
  second.resize(second.size() + 100, 0x41);  // a partial record is not a game
  WriteBytes(folder / "card2026.dat", second);
  store::CourseRecord course;
  course.CourseName = store::Padded("PEBBLE BEACH", 18);
  course.City = store::Padded("Pebble Beach", 18);
  course.State = "CA";
  course.Rating = 74.7f, course.Slope = 143, course.FrontPar = 36, course.BackPar = 36, course.CoursePar = 72;
  course.SavedFlag = 1;
  auto bytes = course.Encode();
  std::vector<std::uint8_t> courses(bytes.begin(), bytes.end());
  // The first course's bytes are already copied, so the record can be reused; all but the name
  // stays the same.
  course.CourseName = store::Padded("SPYGLASS HILL", 18);
  bytes = course.Encode();
  courses.insert(courses.end(), bytes.begin(), bytes.end());
  WriteBytes(folder / "COURSE.DAT", courses);
  store::PlayerRecord player;
  player.Index = 12.84f;
  player.IndexSaved = 1;
  auto p = player.Encode();
  WriteBytes(folder / "PLAYER.DAT", std::vector<std::uint8_t>(p.begin(), p.end()));
  return s;
}

// Inside single quotes the shell takes each character as it is except the quote itself, which
// becomes '\'' : O'Neil turns into 'O'\''Neil'.
std::string Quoted(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

Run RunIn(const std::filesystem::path& folder, const std::string& command) {
  // popen captures standard output alone, so errors go through a file. It lies outside the data
  // folder, where it would upset the listings, and the process id keeps parallel test processes
  // apart.
  auto err = std::filesystem::temp_directory_path() / ("export_test_err_" + std::to_string(::getpid()));
  std::string line = "cd " + Quoted(folder.string()) + " && " + command + " 2>" + Quoted(err.string());
  Run r;
  FILE* pipe = ::popen(line.c_str(), "r");
  if (pipe == nullptr) return r;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  // pclose waits for the command to end, so the error file is complete when it is read below.
  int status = ::pclose(pipe);
  // An end by signal gives -1, which no exit status can equal.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = ReadText(err);
  std::filesystem::remove(err);
  return r;
}

std::string Cardlan() { return CARDLAN_BINARY; }

// Without the variable the path is relative to the test's own working directory, while the scripts
// are run from another folder.
std::filesystem::path ScriptFolder() {
  const char* source = std::getenv("CARDLAN_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "tests" / "export";
}

}  // namespace export_test
