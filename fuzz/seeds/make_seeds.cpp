// Writes the starting inputs of every fuzz target: plain data files a golfer would have,
// hostile ones (truncated, past 90 records, NaN and huge reals, negative counts, a zero
// slope, control characters, lower-case names) and key scripts that walk every menu choice.
// Usage: fuzz_make_seeds <corpus folder>   (writes <folder>/<target>/<seed>)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/support/seed_names.h"
#include "store/bytes.h"
#include "store/records.h"

namespace {

using namespace std::literals;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Set once by main before any seed is written; Write puts its target folders under it.
fs::path corpus;

// Makes the target's folder, and the corpus folder above it, when they are not there yet. A seed
// of the same name is replaced, so the program can be run again over an old corpus.
void Write(const std::string& target, const std::string& name, const Bytes& bytes) {
  fs::create_directories(corpus / target);
  std::ofstream out(corpus / target / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies the full length of the view, zero bytes included. A plain literal ends at its first zero
// byte when it becomes a view, so seeds that hold one are written with the sv suffix.
Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }
// The two arguments must be different objects: a vector cannot insert a range of itself.
void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }
template <std::size_t N>
Bytes Of(const std::array<std::uint8_t, N>& a) {
  return Bytes(a.begin(), a.end());
}

store::CourseRecord Course(std::string_view name, float rating, float slope) {
  store::CourseRecord c;
  c.CourseName = store::Padded(name, store::kCourseNameWidth);
  c.City = store::Padded("Rochester", store::kCityWidth);
  c.State = "NY";
  c.FrontPar = 36;
  c.BackPar = 36;
  c.CoursePar = 72;
  c.Rating = rating;
  c.Slope = slope;
  // One nine adds up to 36 (4+4+3+5+4+4+3+5+4), and h % 9 uses it for both halves, which agrees
  // with FrontPar, BackPar and the 72 of CoursePar.
  const std::int16_t pars[9] = {4, 4, 3, 5, 4, 4, 3, 5, 4};
  for (std::size_t h = 0; h < 18; ++h) c.HolePar[h] = pars[h % 9];
  c.WriterTag = store::Padded(store::kCourseWriterTag, store::kCourseWriterTagWidth);
  c.SavedFlag = 1;
  return c;
}

// Builds a game whose totals follow from its hole scores, so that callers can spoil single fields
// afterwards. The holes argument should be 9 or 18: it is a divisor below, and any count but 18 is
// coded as a front nine.
store::GameRecord Game(std::string_view course, int holes, int strokesPerHole, std::string_view date) {
  store::GameRecord g;
  g.GameDate = store::Padded(date, store::kGameDateWidth);
  g.CourseName = store::Padded(course, store::kCourseNameWidth);
  g.City = store::Padded("Rochester", store::kCityWidth);
  g.State = "NY";
  g.Partner = store::Padded("None Listed", store::kPartnerWidth);
  g.GreenFee = 45.5f;
  g.CartFee = 12.0f;
  g.NinesCode = holes == 18 ? "FB@18" : "F@@09";
  g.HolesPlayed = static_cast<float>(holes);
  g.FrontPar = 36;
  g.BackPar = 36;
  for (std::size_t h = 0; h < static_cast<std::size_t>(holes); ++h)
    g.Holes[h] = {4, static_cast<std::int16_t>(strokesPerHole)};
  // The totals build on each other, so the order matters. Eighteen holes at 5 give 45 + 45 = 90
  // strokes, 5 per hole, and a net score of 80; nine holes give 45 + 0 = 45 and a net score of 35.
  g.FrontStrokes = static_cast<std::int16_t>(9 * strokesPerHole);
  g.BackStrokes = static_cast<std::int16_t>(holes == 18 ? 9 * strokesPerHole : 0);
  g.TotalStrokes = static_cast<float>(g.FrontStrokes + g.BackStrokes);
  g.ParPlayed = static_cast<std::int16_t>(holes == 18 ? 72 : 36);
  g.StrokesPerHole = g.TotalStrokes / g.HolesPlayed;
  g.NetScore = g.TotalStrokes - 10;
  g.NetPerHole = g.NetScore / g.HolesPlayed;
  g.Bogeys = static_cast<std::int16_t>(holes);
  g.GreensInReg = 6;
  g.TotalPutts = 32;
  g.RateGreens = g.RateFairways = g.RateLayout = g.RateFacilities = g.RatePersonnel = g.RateOverall = 3;
  g.CourseHandicap = 10;
  g.WriterTag = store::kGameWriterTag;
  g.SavedFlag = 1;
  return g;
}

// One seeded file as the whole-program targets read it: name index, length, chunk size
// (two bytes each) and then either the bytes (chunk size 0) or a chunk repeated to the length.
Bytes File(std::span<const char* const> names, std::string_view name, const Bytes& bytes, std::size_t repeatTo = 0) {
  // The name must match a list entry exactly, case included, because its position is what gets
  // written. That position is a single byte.
  auto at = std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; });
  Bytes out{static_cast<std::uint8_t>(at - names.begin())};
  // Lengths go out low byte first and must stay below 65536. One 128-byte course repeated to 91 *
  // 128 = 11648 bytes writes the length as 80 2D and the chunk size as 80 00, followed by the 128
  // bytes once.
  std::size_t length = repeatTo ? repeatTo : bytes.size();
  out.push_back(static_cast<std::uint8_t>(length & 0xFF));
  out.push_back(static_cast<std::uint8_t>(length >> 8));
  std::size_t chunk = repeatTo ? bytes.size() : 0;
  out.push_back(static_cast<std::uint8_t>(chunk & 0xFF));
  out.push_back(static_cast<std::uint8_t>(chunk >> 8));
  Append(out, bytes);
  return out;
}

// The file count and the files stand in the order ReadSeedFiles takes them. The keys carry no
// length of their own, so they come last and run to the end of the input.
Bytes Cardlan(std::uint8_t settings, std::vector<Bytes> files, std::string_view keys) {
  Bytes out{settings, static_cast<std::uint8_t>(files.size())};
  for (const auto& f : files) Append(out, f);
  Append(out, Text(keys));
  return out;
}

// Records follow one another with no header or gap, in the order given.
Bytes GameFile(std::initializer_list<store::GameRecord> games) {
  Bytes out;
  for (const auto& g : games) Append(out, Of(g.Encode()));
  return out;
}

// Every menu choice once, each refusal or screen left with Esc, Q and Enter, then quit.
constexpr std::string_view kEveryChoice =
    "1\x1b\x1bQ\r\r\r2\x1b\x1bQ\r\r\r3Q\r\r\x1b\x1b\r4Q\r\r\x1b\x1b\r5\r\r\x1b\x1b\r6Q\r\r\r7Q\r\r\rPQ\r\r\rH\x1b\r\r\r"
    "\x80\x80\x81\r\r\x1b\rq";

// Builds a small believable season first and reuses its files in most seeds; the hostile seeds
// then change the bytes, the lengths or the file names.
void CardlanSeeds() {
  auto names = std::span<const char* const>(fuzzing::kCardlanFileNames);
  auto c1 = Of(Course("OAK HILL", 71.5f, 125).Encode());
  auto c2 = Of(Course("PEBBLE BEACH", 74.0f, 140).Encode());
  Bytes courses = c1;
  Append(courses, c2);
  auto season = GameFile({Game("OAK HILL", 18, 5, "06/05/95"), Game("PEBBLE BEACH", 18, 4, "06/12/95"),
                          Game("OAK HILL", 9, 5, "06/19/95"), Game("OAK HILL", 18, 6, "07/01/95"),
                          Game("PEBBLE BEACH", 18, 5, "07/08/95"), Game("OAK HILL", 18, 4, "07/15/95")});
  store::PlayerRecord player;
  player.Index = 12.4f;
  player.IndexSaved = 1;
  auto playerBytes = Of(player.Encode());

  Write("cardlan", "empty_folder_every_choice", Cardlan(0, {}, kEveryChoice));
  Write("cardlan", "season_every_choice",
        Cardlan(0,
                {File(names, "CARD_LAN.DAT", season), File(names, "COURSE.DAT", courses),
                 File(names, "PLAYER.DAT", playerBytes)},
                kEveryChoice));
  // After the menu key come name, city and state, then nine pars and their sum 36, twice, then
  // 71.5 and 125: the values Course gives OAK HILL above.
  Write(
      "cardlan", "add_course",
      Cardlan(
          0, {},
          "2oak hill\rrochester\rny\r4\r4\r3\r5\r4\r4\r3\r5\r4\r36\r4\r4\r3\r5\r4\r4\r3\r5\r4\r36\r71.5\r125\r \r\rq"));
  // Each of the eighteen scores is one over the par Course sets for that hole: 5, 5, 4, 6 against
  // 4, 4, 3, 5, and so on.
  Write(
      "cardlan", "add_game",
      Cardlan(0, {File(names, "COURSE.DAT", courses)},
              "11\r06/05/95\rpat jones\r45\r12\r18\r5\r5\r4\r6\r5\r5\r4\r6\r5\r5\r5\r4\r6\r5\r5\r4\r6\r5\r6\r30\r7\r1\r"
              "Y5\r5\r5\r5\r5\r \r\rq"));
  Write("cardlan", "delete_game_and_course",
        Cardlan(0, {File(names, "CARD_LAN.DAT", season), File(names, "COURSE.DAT", courses)}, "63\r\r71\r\rq"));
  Write("cardlan", "handicap",
        Cardlan(0, {File(names, "CARD_LAN.DAT", season), File(names, "COURSE.DAT", courses)},
                "H82\r85\r88\r79\r90\rYoak hill\r\r \rq"));
  Write("cardlan", "print_to_file",
        Cardlan(0, {File(names, "CARD_LAN.DAT", season), File(names, "COURSE.DAT", courses)}, "P1\r1\r\r\r\rq"));

  // Hostile files.
  Write("cardlan", "ninety_one_games_lower_case",
        Cardlan(2 << 1,
                {File(names, "games.dat", Of(Game("OAK HILL", 18, 5, "06/05/95").Encode()), 91 * 256 + 17),
                 File(names, "course.dat", courses)},
                kEveryChoice));
  // The length is an exact multiple of the 128-byte record, so this file has no partial record at
  // its end, unlike the 91 games above with their 17 extra bytes.
  Write("cardlan", "ninety_one_courses", Cardlan(0, {File(names, "Course.Dat", c1, 91 * 128)}, kEveryChoice));
  auto nan = std::numeric_limits<float>::quiet_NaN();
  auto huge = std::numeric_limits<float>::max();
  auto wild = Game("\x01\x1b[2J\x07WILD\xff", 18, -3, "\x08\x09\x0a\x0d");
  // These assignments come after Game has worked out its totals; set earlier, they would be
  // overwritten or would spread into the derived fields.
  wild.TotalStrokes = nan;
  wild.HolesPlayed = 18;
  wild.GreenFee = huge;
  wild.CartFee = -std::numeric_limits<float>::infinity();
  wild.StrokesPerHole = nan;
  wild.NetScore = -huge;
  // The two ends of the 16-bit range: negating the first or adding one to the second no longer
  // fits.
  wild.Bogeys = -32768;
  wild.Pars = 32767;
  wild.GreensInReg = -5;
  wild.FairwayHoles = 0;
  wild.Holes[3] = {-4, 32767};
  auto wildCourse = Course("\x1b\x07ZERO SLOPE", nan, 0);
  wildCourse.HolePar[0] = -32768;
  wildCourse.FrontPar = 0;
  // The rating is finite but has 31 digits before the point, far more than a two-digit picture has
  // room for, and the slope is below zero rather than at it.
  auto negativeSlope = Course("MINUS", 1e30f, -140);
  Bytes hostileCourses = Of(wildCourse.Encode());
  Append(hostileCourses, Of(negativeSlope.Encode()));
  hostileCourses.resize(hostileCourses.size() + 77, 'x');  // a truncated third record
  store::PlayerRecord nanPlayer;
  nanPlayer.Index = nan;
  // The good season stays in front, so the file holds seven whole games, the wild one last, and
  // then 100 bytes that are too few for an eighth.
  Bytes wildGames = season;
  Append(wildGames, Of(wild.Encode()));
  wildGames.resize(wildGames.size() + 100, 0xFF);
  Write("cardlan", "nan_huge_negative_zero_slope",
        Cardlan(1,
                {File(names, "CARD_LAN.DAT", wildGames), File(names, "COURSE.DAT", hostileCourses),
                 File(names, "PLAYER.DAT", Of(nanPlayer.Encode()))},
                kEveryChoice));
  // The two courses are repeated to 46 whole records and 115 bytes of the next one. No COURSE.DAT
  // is seeded, so the work file is the one place where courses exist.
  Write("cardlan", "leftover_course_work_file_beside_no_data",
        Cardlan(0, {File(names, "CARD_LAN.DAT", season), File(names, "COURSE.$!$", courses, 6003)}, "63\r\r71\r\rq"));
  // One seed mixes both situations: the games exist under a work name alone, while the courses
  // have their data file and a shorter work file beside it.
  Write("cardlan", "leftover_work_files",
        Cardlan(0,
                {File(names, "XGAMESX.!$!", season), File(names, "RECORD.$!$", Text("half a record")),
                 File(names, "COURSE.DAT", courses), File(names, "XCOURSEX.!$!", c2)},
                kEveryChoice));
}

// A version 5 game record: the fields the converter reads, at their old offsets.
Bytes GameV5(int holes, std::int16_t status) {
  // Starts as zeros, so every byte between the fields written below is zero.
  Bytes b(256, 0);
  store::PutText(b, 4, 10, "06/05/95");
  store::PutText(b, 14, 18, "OAK HILL");
  store::PutText(b, 32, 18, "Rochester");
  store::PutText(b, 50, 2, "NY");
  store::PutText(b, 52, 30, "None Listed");
  store::PutFloat(b, 82, 45.0f);
  store::PutText(b, 90, 5, holes == 18 ? "FB@18" : "F@@09");
  store::PutFloat(b, 95, static_cast<float>(holes));
  store::PutFloat(b, 99, static_cast<float>(holes * 5));
  // Five 16-bit values at offsets 125 to 133, alternating 3, 4, 3, 4, 3.
  for (std::size_t r = 0; r < 5; ++r) store::PutInt16(b, 125 + 2 * r, static_cast<std::int16_t>(3 + r % 2));
  // Each hole takes four bytes, par and then strokes. The eighteenth ends at byte 208, clear of
  // the status word at 219.
  for (std::size_t h = 0; h < static_cast<std::size_t>(holes); ++h) {
    store::PutInt16(b, 137 + 4 * h, 4);
    store::PutInt16(b, 139 + 4 * h, 5);
  }
  store::PutInt16(b, 219, status);
  return b;
}

// These inputs have the same file list as the other whole-program seeds, but start with a command
// line byte and end in a single Enter.
void HopletSeeds() {
  auto names = std::span<const char* const>(fuzzing::kHopletFileNames);
  auto hoplet = [](std::uint8_t commandLine, std::vector<Bytes> files) {
    Bytes out{commandLine, static_cast<std::uint8_t>(files.size())};
    for (const auto& f : files) Append(out, f);
    Append(out, Text("\r"));
    return out;
  };
  // Two ordinary games, then one of 7 holes with status 5, then 10 stray bytes: 778 bytes, which
  // is three whole records and a partial one.
  Bytes v5 = GameV5(18, 1);
  Append(v5, GameV5(9, 1));
  Append(v5, GameV5(7, 5));
  v5.resize(v5.size() + 10, 0xEE);
  // The bytes of 0x41480000, lowest first. The file is just this one real, without the rest of a
  // player record.
  Bytes player = {0, 0, 0x48, 0x41};  // 12.5
  Bytes v6 = Of(Game("OAK HILL", 18, 5, "06/05/95").Encode());
  Write("hoplet", "version5", hoplet(0, {File(names, "CARD_LAN.DAT", v5), File(names, "PLAYER.DAT", player)}));
  Write("hoplet", "named_lower_case",
        hoplet(1, {File(names, "games.dat", v5), File(names, "player.dat", player),
                   File(names, "CARD_LAN.~!~", Text("stale backup"))}));
  // There is no CARD_LAN.DAT here, only a leftover beside it, and COURSE.DAT holds a game record
  // instead of courses.
  Write("hoplet", "missing_game_file",
        hoplet(0, {File(names, "CARD_LAN.$~$", Text("stale")), File(names, "COURSE.DAT", v6)}));
  Write("hoplet", "already_current", hoplet(0, {File(names, "CARD_LAN.DAT", v6), File(names, "PLAYER.DAT", player)}));
  Write("hoplet", "leftover_player_old",
        hoplet(0, {File(names, "CARD_LAN.DAT", v5), File(names, "PLAYER.DAT", player),
                   File(names, "PLAYER.OLD", player)}));
  Write("hoplet", "player_file_shorter_than_a_record",
        hoplet(2, {File(names, "CARD_LAN.DAT", {}), File(names, "PLAYER.DAT", {0x41, 0x42})}));
  // The two names differ in case alone, so a case-sensitive file system keeps both, with different
  // contents.
  Write("hoplet", "two_names_for_the_game_file",
        hoplet(1, {File(names, "GAMES.DAT", v5), File(names, "games.dat", GameV5(9, 1)),
                   File(names, "player.dat", player)}));
  Write("hoplet", "empty_files", hoplet(0, {File(names, "CARD_LAN.DAT", {}), File(names, "PLAYER.DAT", {})}));
}

void SmallSeeds() {
  // The first byte, 6, makes "Par: 1" the prompt, so the first typed line is O.5, kept as 0.5.
  // Later, -3 keeps 3, and 1.2.3 is kept whole but read as 1.2.
  Write("number_input", "letters_and_points", Text("\x06Par: 1O.5\rabc\r 7 \r-3\r1.2.3\r.5\r12.\r"));
  // A zero byte gives an empty prompt. The comma line yields no answer, and the edited lines come
  // out as 13 and 4. The literals are split so that the digits 1, 3 and 4 do not become part of
  // the hex escapes before them.
  Write("number_input", "comma_and_editing",
        Text("\x00"
             "1,5\r12\x08"
             "3\r99\x1b"
             "4\r99999999999999999999\r32767.5\r"sv));
  // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, 32766.5 to 32766. 32767.49 still rounds
  // to 32767, the largest value ToInteger accepts.
  Write("number_input", "halves",
        Text("\x00"
             "2.5\r3.5\r32766.5\r32767.49\r0.5\r"sv));
  Write("proper_case", "words", Text("SAN JOSE DEL MONTE"));
  // The text ends in a hyphen, so the two blanks before it are not trailing and have to stay.
  Write("proper_case", "separators", Text("o'neil-smith/jones,ca  -"));
  Write("proper_case", "blanks_and_high_bytes", Text("  \x80\xe9t\xe9 \x01x   "));
  Write("records", "season_game", Of(Game("OAK HILL", 18, 5, "06/05/95").Encode()));
  auto odd = Game("X", 9, 7, "");
  odd.GreenFee = std::numeric_limits<float>::quiet_NaN();
  odd.CartFee = std::numeric_limits<float>::max();
  odd.NetScore = -std::numeric_limits<float>::infinity();
  // Smaller than the smallest normal float, so it is stored with reduced precision. The next value
  // has more digits than a float holds and becomes 123456792.
  odd.StrokesPerHole = 1e-40f;
  odd.TotalStrokes = 123456789.0f;
  odd.Bogeys = -32768;
  Write("records", "nan_and_huge", Of(odd.Encode()));
  // Only 128 bytes long, so the target fills the second half of its game record with zeros.
  Write("records", "course", Of(Course("OAK HILL", 71.5f, 125).Encode()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  // Has to be set before the three calls below, which write under it.
  corpus = argv[1];
  CardlanSeeds();
  HopletSeeds();
  SmallSeeds();
  return 0;
}
