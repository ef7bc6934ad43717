// The export and the report run through the real program and read back by real
// consumers: Python's csv, json and html.parser, SQLite's CSV import, headless chromium.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "export/csv_writer.h"
#include "export/field_table.h"
#include "export/json_writer.h"
#include "export_fixture.h"
#include "rules/summary_figures.h"
#include "store/bytes.h"
#include "support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;
using export_test::Quoted;
using export_test::RunIn;

// The shell looks the program up on PATH and exits with 0 only when it finds it. The name is
// joined in unquoted, so callers pass plain literal names.
bool Installed(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Gives each test its own scratch folder: root_ holds "golf", the data folder, where cardlan()
// runs. Tests put things such as a built locale in root_ to keep them out of the data. seasons_
// keeps the records in memory as they were written, so expected figures come from them and not
// from the program under test.
class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the template has to be a writable array and not a
    // string literal.
    char name[] = "/tmp/cardlan_export_XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    root_ = name;
    folder_ = root_ / "golf";
    fs::create_directory(folder_);
    seasons_ = export_test::WriteSeasons(folder_);
    // Child processes inherit the environment. A value set by whoever runs the tests would send
    // the program to that folder instead of the one just written.
    env_.unset("CARDLAN_DIR");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The program with its arguments, run in the data folder.
  export_test::Run cardlan(const std::string& args, const std::string& settings = "") {
    // The settings stand before the program as shell assignments, so they hold for this one
    // command. The arguments go in unquoted on purpose: a test can redirect output in them, and
    // has to quote odd file names itself.
    return RunIn(folder_, settings + " " + Quoted(export_test::Cardlan()) + " " + args);
  }
  std::string script(const char* name) const { return Quoted((export_test::ScriptFolder() / name).string()); }

  // What the summary screen shows for each file: its games and its total strokes.
  std::string summaryLines() const {
    // Builds the text that the Python and SQLite checks must reproduce byte for byte: name, tab,
    // count, tab, strokes. From the fixture, the first file's strokes are 90 + 100 + 45 + 95, so
    // its line reads CARD_LAN.DAT, 4, 330. Upper case sorts before lower case, which makes this
    // order agree with the ORDER BY in the SQLite query.
    std::string lines;
    for (const auto& [name, games] : {std::pair{"CARD_LAN.DAT", &seasons_.first}, {"card2026.dat", &seasons_.second}}) {
      auto f = rules::SummarizeGames(*games);
      char line[128];
      std::snprintf(line, sizeof line, "%s\t%d\t%g\n", name, f.games, static_cast<double>(f.totals.strokes));
      lines += line;
    }
    return lines;
  }

  fs::path root_, folder_;
  export_test::Seasons seasons_;
  testing_support::ScopedEnvironment env_;
};

TEST_F(ExportCommandTest, CsvAndJsonReadBackInPythonAndSqliteAndAgreeWithTheSummary) {
  // The redirection is part of the shell command, so the export lands in the data folder for the
  // readers below and the captured output stays empty.
  ASSERT_EQ(cardlan("--export games CARD_LAN.DAT card2026.dat > games.csv").status, 0);
  ASSERT_EQ(cardlan("--export games --format json CARD_LAN.DAT card2026.dat > games.jsonl").status, 0);
  std::string csv = export_test::ReadText(folder_ / "games.csv");
  EXPECT_NE(csv.find(",J\xC3\xBCrgen M\xC3\xB6ller,"), std::string::npos);  // CP437 as UTF-8
  EXPECT_NE(csv.find(",\"Smith, \"\"Bo\"\"\","), std::string::npos);        // quoted, quotes doubled
  EXPECT_NE(csv.find(",<b>&,,1e+30,FB@18,"), std::string::npos);            // NaN fee empty, huge fee
  EXPECT_NE(csv.find(",06/05/95,1995-06-05,"), std::string::npos);
  EXPECT_NE(csv.find(",June 5,,PEBBLE BEACH,"), std::string::npos);  // free text: no ISO date
  // Record 3 is the one whose saved flag is 2. It keeps its row and its number, and the flag
  // itself appears as the last column, as the next check shows.
  EXPECT_NE(csv.find("\r\nCARD_LAN.DAT,3,"), std::string::npos);     // the record marked 2
  EXPECT_NE(csv.find(",@Cardlan v6.1,2\r\n"), std::string::npos);
  std::string json = export_test::ReadText(folder_ / "games.jsonl");
  // JSON has no way to write NaN, so the fee that is an empty field in the CSV is null here, while
  // the huge but finite fee stays a number.
  EXPECT_NE(json.find("\"green_fee\":null,\"cart_fee\":1e+30,"), std::string::npos);

  auto python = RunIn(folder_, "python3 " + script("read_back.py") + " games.csv games.jsonl");
  EXPECT_EQ(python.status, 0) << python.err;
  EXPECT_EQ(python.out, summaryLines());

  // Skipping leaves the test at this point, after the Python checks have run; a failure they
  // recorded still fails the test.
  if (!Installed("sqlite3")) GTEST_SKIP() << "sqlite3 not installed: the SQLite import was not checked";
  // The -cmd import runs before the query and creates the table, taking column names from the
  // CSV's header row. Single quotes inside the double-quoted argument reach SQL untouched, and
  // char(9) supplies the tabs without a backslash passing through the shell.
  auto sqlite =
      RunIn(folder_,
            "sqlite3 :memory: -cmd '.import --csv games.csv games' "
            "\"SELECT printf('%s%s%d%s%g', source_file, char(9), COUNT(*), char(9), SUM(total_strokes)) FROM games "
            "GROUP BY source_file ORDER BY source_file\"");
  EXPECT_EQ(sqlite.status, 0) << sqlite.err;
  EXPECT_EQ(sqlite.out, summaryLines());
}

// Pins the header's exact text and order, since readers pick columns by name or by position: a
// renamed, moved or added column fails here.
TEST_F(ExportCommandTest, GameColumnsKeepTheirNames) {
  auto csv = cardlan("--export games card2026.dat");
  ASSERT_EQ(csv.status, 0) << csv.err;
  // The hole columns come in pairs, par before strokes, from hole_1_par,hole_1_strokes up to hole
  // 18. The trailing comma joins them to front_par.
  std::string holes;
  for (int h = 1; h <= 18; ++h) holes += "hole_" + std::to_string(h) + "_par,hole_" + std::to_string(h) + "_strokes,";
  EXPECT_EQ(csv.out.substr(0, csv.out.find("\r\n")),
            "source_file,record_number,player_index,greens_in_reg,total_putts,par3_holes,fairway_holes,fairways_hit,"
            "sand_saves,game_date,game_date_iso,course_name,city,state,partner,green_fee,cart_fee,nines_code,"
            "holes_played,total_strokes,holes_in_one,double_eagles,eagles,birdies,pars,bogeys,double_bogeys,"
            "triple_bogeys,others,strokes_per_hole,rate_greens,rate_fairways,rate_layout,rate_facilities,"
            "rate_personnel,rate_overall," +
                holes +
                "front_par,front_strokes,back_par,back_strokes,par_played,course_rating,course_slope,score_to_par,"
                "adjusted_gross,differential,counting,index_after,net_score,net_per_hole,course_handicap,"
                "writer_tag,saved_flag");
  // Follows the LINKS game through the columns to catch a value sitting under the wrong name.
  // 4.5555553 is 41 / 9 as a float in the shortest digits that read back the same; the six 3s are
  // the ratings, and 4,4,4,5,4,6 is par and strokes for holes 1 to 3.
  EXPECT_NE(csv.out.find("\r\ncard2026.dat,2,0,5,17,4,10,6,0,06/05/95,1995-06-05,LINKS,Carmel,CA,None Listed,25,12.5,"
                         "B@@09,9,41,0,0,0,0,6,8,0,0,0,4.5555553,3,3,3,3,3,3,4,4,4,5,4,6,"),
            std::string::npos)
      << csv.out;
}

// Every game of the files in date order: PEBBLE BEACH (74.7, 143) 1995-06-05 twice, a nine
// of SPYGLASS HILL without a partner, SPYGLASS HILL, LINKS (no such course) and PEBBLE
// BEACH in 2026. Each 18 adjusts to 90 strokes: 113 / 143 x (90 - 74.7) = 12.09.
TEST_F(ExportCommandTest, GamesCarryTheirHandicapFiguresAndLeaveHolesNotPlayedEmpty) {
  auto csv = cardlan("--export games CARD_LAN.DAT card2026.dat");
  ASSERT_EQ(csv.status, 0) << csv.err;
  // par_played, course_rating, course_slope, score_to_par, adjusted_gross, differential,
  // counting (the oldest of four equal differentials), index_after (none after one).
  auto row = [&](const std::string& start) {
    // Searching with the line end in front makes the match begin a row and not the middle of a
    // field. The header's own line end serves the first row. A missing row comes back empty, so
    // the searches on it fail instead of throwing.
    std::size_t at = csv.out.find("\r\n" + start);
    return at == std::string::npos ? std::string() : csv.out.substr(at + 2, csv.out.find("\r\n", at + 2) - at - 2);
  };
  // Score to par is 90 - 72 = 18. The two zeros are the front and back strokes, which the fixture
  // leaves unset.
  EXPECT_NE(row("CARD_LAN.DAT,1,").find(",36,0,36,0,72,74.7,143,18,90,12.1,1,,"), std::string::npos);
  // After three differentials the index is 12.1 - 2.0; the 2026 round makes it 12.1 - 1.0.
  EXPECT_NE(row("card2026.dat,1,").find(",72,74.7,143,16,90,12.1,0,11.1,"), std::string::npos);
  // The back nine, holes 10 to 18, not played; no course, so no figures; the index stays.
  const std::string lost = row("card2026.dat,2,");
  // Nine unplayed holes with two columns each give the 18 commas after hole 9's par 4 and 6
  // strokes. Score to par needs no course: 41 - 36 = 5. The index 10.1 is 12.1 - 2.0, as it stood
  // before the 2026 round, although that round comes first in the file.
  EXPECT_NE(lost.find(",4,6," + std::string(18, ',') + "36,0,36,,36,,,5,,,0,10.1,"), std::string::npos) << lost;

  // The files are named in the opposite order here. The figures go by date, so the oldest game
  // still counts and still has no index after it.
  auto json = cardlan("--export games --format json card2026.dat CARD_LAN.DAT");
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"hole_10_par\":null,\"hole_10_strokes\":null"), std::string::npos);
  EXPECT_NE(json.out.find("\"differential\":12.1,\"counting\":true,\"index_after\":null"), std::string::npos);
  // The same column is 1 or 0 in the CSV, but in JSON it has to be a true boolean.
  EXPECT_EQ(json.out.find("\"counting\":1"), std::string::npos);
}

TEST_F(ExportCommandTest, CoursesExportEveryFieldOfCourseDat) {
  auto csv = cardlan("--export courses");
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out.substr(0, csv.out.find("\r\n")),
            "source_file,record_number,course_name,city,state,course_par,rating,slope,front_par,back_par,"
            "hole_1_par,hole_2_par,hole_3_par,hole_4_par,hole_5_par,hole_6_par,hole_7_par,hole_8_par,hole_9_par,"
            "hole_10_par,hole_11_par,hole_12_par,hole_13_par,hole_14_par,hole_15_par,hole_16_par,hole_17_par,"
            "hole_18_par,writer_tag,saved_flag");
  // The second course shares its city, rating and slope with the first, because the fixture
  // changes nothing but the name between the two records.
  EXPECT_NE(csv.out.find("\r\nCOURSE.DAT,2,SPYGLASS HILL,Pebble Beach,CA,72,74.7,143,36,36,"), std::string::npos);
  auto json = cardlan("--export courses --format=json");
  ASSERT_EQ(json.status, 0);
  // JSON has one object per line and no header, so two courses make two line ends. This call also
  // covers the --format=json spelling, where others pass the format as a separate argument.
  EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 2);
}

// A locale of its own, with a comma as the decimal point, built where none is installed.
std::string CommaLocale(const fs::path& where) {
  // setlocale serves as the test of whether a locale is installed, but success also switches this
  // process. It goes back to "C" before returning, or number formatting in the test itself would
  // change.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"})
    if (std::setlocale(LC_ALL, name) != nullptr) {
      std::setlocale(LC_ALL, "C");
      return std::string("LC_ALL=") + name;
    }
  std::string made = (where / "locales").string();
  fs::create_directories(made);
  // localedef can exit with a failure status over mere warnings and still have written the locale,
  // so the result counts as missing only if the file is absent too.
  if (std::system(("localedef -i de_DE -f UTF-8 " + Quoted(made + "/de_DE.UTF-8") + " >/dev/null 2>&1").c_str()) != 0 &&
      !fs::exists(made + "/de_DE.UTF-8"))
    return "";
  // LOCPATH makes the C library search the scratch folder. The result is a prefix of shell
  // assignments, ready to stand before a command; an empty string means no such locale could be
  // had.
  return "LOCPATH=" + Quoted(made) + " LC_ALL=de_DE.UTF-8";
}

TEST_F(ExportCommandTest, ACommaDecimalLocaleChangesNoByte) {
  std::string comma = CommaLocale(root_);
  if (comma.empty()) GTEST_SKIP() << "no de_DE locale and localedef could not build one";
  // The locale is real: printf under it writes a comma.
  auto probe = RunIn(folder_, comma + " /usr/bin/printf '%.1f' 2.5");
  // Without this check a locale that silently failed to load would make both runs equal and the
  // comparison below would prove nothing. Calling printf by its path runs the separate program,
  // which takes its locale from the environment.
  EXPECT_EQ(probe.out, "2,5");
  for (const char* args :
       {"--export games CARD_LAN.DAT card2026.dat", "--export games --format json card2026.dat CARD_LAN.DAT",
        "--export courses", "--report - CARD_LAN.DAT card2026.dat"}) {
    auto plain = cardlan(args, "LC_ALL=C.UTF-8");
    auto local = cardlan(args, comma);
    EXPECT_EQ(plain.status, 0) << args;
    EXPECT_EQ(local.out, plain.out) << args;
  }
  // The writers themselves, with the process's own locale switched to the comma one.
  auto rows = [&] {
    std::string out;
    // Record numbers count from 1, the index from 0. The rows include the fractional cart fee
    // 12.5, which would show a decimal comma.
    for (std::size_t n = 0; n < seasons_.first.size(); ++n) {
      auto row = exporting::GameRow("CARD_LAN.DAT", static_cast<int>(n + 1), seasons_.first[n]);
      exporting::AppendCsvRow(out, row);
      exporting::AppendJsonObject(out, exporting::GameColumns(), row);
    }
    return out;
  };
  std::string inC = rows();
  // The assignments in the prefix reach only child processes. For a locale built in the scratch
  // folder this process needs LOCPATH as well, and it must be set before setlocale looks the name
  // up.
  if (comma.starts_with("LOCPATH=")) env_.set("LOCPATH", (root_ / "locales").string());
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  std::string inGerman = rows();
  // Back to "C" before the comparison, so that the later tests in this process do not inherit the
  // comma.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(inGerman, inC);
}

TEST_F(ExportCommandTest, ReportParsesStrictlyShowsTextAsTextAndOpensInABrowser) {
  // The '\'' closes the quoted string, adds one apostrophe and opens it again, so the program
  // receives Pat <i>O'Neil: a name with both markup and a quote to escape.
  auto run = cardlan("--report season.html CARD_LAN.DAT card2026.dat", "CARDLAN_GOLFER='Pat <i>O'\\''Neil'");
  ASSERT_EQ(run.status, 0) << run.err;
  // Four games and two make 6, the number handed to the script's --marks option.
  const int games = static_cast<int>(seasons_.first.size() + seasons_.second.size());
  std::string check = "python3 " + script("check_report.py") + " season.html --marks " + std::to_string(games) +
                      " --text '<b>&' --chart 'Strokes per 18-hole round' --chart 'Strokes per 9-hole round'"
                      " --chart 'Handicap index after every score' --chart 'Scoring per season'"
                      " --chart 'Average against par on par 3s, 4s and 5s' --chart 'Holes of PEBBLE BEACH against par'"
                      " --chart 'Front against back nine' --chart 'Putts per round'"
                      " --chart 'Greens in regulation per round' --chart 'Fairways hit per round'"
                      " --chart 'Rounds per month' --chart 'Fees per month'";
  auto parsed = RunIn(folder_, check);
  EXPECT_EQ(parsed.status, 0) << parsed.err;
  std::string html = export_test::ReadText(folder_ / "season.html");
  EXPECT_NE(html.find("&lt;b&gt;&amp;"), std::string::npos);
  EXPECT_NE(html.find("<h1>Golf report: Pat &lt;i&gt;O&#39;Neil</h1>"), std::string::npos);
  EXPECT_NE(html.find("1995-06-05 to 2026-04-12"), std::string::npos);
  // PLAYER.DAT holds 12.84, shown with one decimal. It is the stored index, separate from the 11.1
  // worked out from the games.
  EXPECT_NE(html.find("Index on record 12.8"), std::string::npos);

  std::string chromium = Installed("chromium") ? "chromium" : Installed("chromium-browser") ? "chromium-browser" : "";
  if (chromium.empty()) GTEST_SKIP() << "chromium not installed: the report was not opened in a browser";
  // Repeats the whole check with the browser added, so the page must hold up to the same demands
  // as in the first pass.
  auto browser = RunIn(folder_, check + " --browser " + chromium);
  EXPECT_EQ(browser.status, 0) << browser.err << browser.out;
}

// Control bytes in a game file's name and in a record's text: the name's become U+FFFD,
// the record's their code page 437 glyphs; no output carries one raw.
TEST_F(ExportCommandTest, ControlCharactersNeverLeaveRaw) {
  store::GameRecord g = export_test::Game("OAK\x1b[2J", 18, 80, 70);
  g.Partner = store::Padded("Bo\x07\x7f", 30);
  export_test::WriteBytes(folder_ / "esc\x1b]0;x\x07.dat", export_test::FileOf({g}));
  // The shell would otherwise treat the semicolon in the name as the end of the command.
  const std::string name = Quoted("esc\x1b]0;x\x07.dat");
  const std::string fffd = "\xEF\xBF\xBD";
  for (const std::string& args :
       {"--export games " + name, "--export games --format json " + name, "--report - " + name}) {
    auto run = cardlan(args);
    EXPECT_EQ(run.status, 0) << args << ": " << run.err;
    std::string out = run.out;
    // Line ends are control bytes themselves, so they are taken out before the count. CRLF goes
    // first, then the bare LF that ends JSON and HTML lines.
    for (const char* rowEnd : {"\r\n", "\n"})
      for (std::size_t at; (at = out.find(rowEnd)) != std::string::npos;) out.erase(at, std::strlen(rowEnd));
    // Where char is signed, the bytes of UTF-8 sequences are negative; c >= 0 keeps them from
    // being counted as control bytes. 0x7F is tested apart because it lies above the 0x20 limit.
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](char c) { return c == 0x7F || (c >= 0 && c < 0x20); }), 0)
        << args;
    if (args.find("--report") != std::string::npos) continue;
    EXPECT_NE(run.out.find("esc" + fffd + "]0;x" + fffd + ".dat"), std::string::npos) << args;
    EXPECT_NE(run.out.find("OAK\xE2\x86\x90[2J"), std::string::npos) << args;          // ←
    EXPECT_NE(run.out.find("Bo\xE2\x80\xA2\xE2\x8C\x82"), std::string::npos) << args;  // • ⌂
  }
}

TEST_F(ExportCommandTest, UnreadableFilesAreNamedAndTheOthersStillExported) {
  fs::create_directory(folder_ / "DIR.DAT");
  ASSERT_EQ(::mkfifo((folder_ / "PIPE.DAT").c_str(), 0600), 0);  // no writer: reading it would wait
  // Lower-case dir.dat finds DIR.DAT, and the missing file is reported in upper case. Good files
  // stand at both ends of the list, so stopping at the first failure would lose the last one.
  auto run = cardlan("--export games CARD_LAN.DAT missing.dat dir.dat PIPE.DAT course.dat card2026.dat");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cardlan: " + (folder_ / "MISSING.DAT").string() + ": No such file or directory\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("cardlan: " + (folder_ / "DIR.DAT").string() + ": Is a directory\n"), std::string::npos)
      << run.err;
  for (const char* named : {"PIPE.DAT: not a regular file\n", "COURSE.DAT: not a game file\n"})
    EXPECT_NE(run.err.find("cardlan: " + (folder_ / named).string()), std::string::npos) << run.err;
  // One header, four games and two: the files that failed add no rows, not even empty ones.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1 + 4 + 2);
  EXPECT_NE(run.out.find("\r\ncard2026.dat,2,"), std::string::npos);

  // The report of no readable file at all is still a whole page.
  auto report = cardlan("--report empty.html missing.dat");
  EXPECT_EQ(report.status, 1);
  auto parsed = RunIn(folder_, "python3 " + script("check_report.py") + " empty.html --marks 0 --text 'No rounds.'");
  EXPECT_EQ(parsed.status, 0) << parsed.err;
}

// Damaged or foreign files are named on standard error as the program names them at its
// start, and exported as they are read.
TEST_F(ExportCommandTest, DamagedFilesAreNamedAndExportedAsRead) {
  // Record 2 carries the NaN green fee. Its 1e30 cart fee is huge but finite and draws no message.
  const std::string first = "cardlan: " + (folder_ / "CARD_LAN.DAT").string() +
                            ": a number not finite: record 2 (used as read, nothing changed)\n";
  // 612 is two records of 256 bytes and 100 bytes over.
  const std::string second = "cardlan: " + (folder_ / "card2026.dat").string() +
                             ": 612 bytes: not a whole number of 256-byte records (used as read, nothing changed)\n";
  auto run = cardlan("--export games CARD_LAN.DAT card2026.dat");
  // Damage is a notice and not a failure: the status stays 0, unlike for a file that cannot be
  // read, and the messages come in the order the files were named.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, first + second);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1 + 4 + 2);
  auto report = cardlan("--report season.html CARD_LAN.DAT card2026.dat");
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.err, first + second);
  auto courses = cardlan("--export courses");
  EXPECT_EQ(courses.status, 0);
  // The damaged game files are still in the folder, but exporting courses says nothing about them.
  EXPECT_EQ(courses.err, "");
}

TEST_F(ExportCommandTest, UsageErrorsExitWithTwoAndWriteNothing) {
  // Covers unknown or missing values, an operand where courses takes none, an unknown option, and
  // report targets that are really game files. Status 2 sets these apart from the 1 of a file that
  // could not be read.
  for (const char* args : {"--export", "--export players", "--export games --format xml", "--export games --format",
                           "--export courses CARD_LAN.DAT", "--export games --verbose", "--report",
                           "--report CARD_LAN.DAT", "--report card2026.dat CARD_LAN.DAT", "--report --format"}) {
    auto run = cardlan(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out, "") << args;
    EXPECT_NE(run.err.find("cardlan: "), std::string::npos) << args;
  }
  // A game file that happens to be named like a page is not overwritten either.
  fs::copy_file(folder_ / "card2026.dat", folder_ / "old.html");
  // The target is spelled in another case than the game file on disk, so a plain comparison of
  // names would miss that both mean the same file.
  auto page = cardlan("--report OLD.HTML old.html");
  EXPECT_EQ(page.status, 2);
  EXPECT_EQ(export_test::ReadText(folder_ / "old.html"), export_test::ReadText(folder_ / "card2026.dat"));
  // The commands above named the data files as targets. The sizes show that none was truncated or
  // replaced by a page.
  EXPECT_EQ(export_test::ReadText(folder_ / "card2026.dat").size(), 2u * 256u + 100u);
  EXPECT_EQ(export_test::ReadText(folder_ / "CARD_LAN.DAT").size(), 4u * 256u);
  EXPECT_EQ(export_test::ReadText(folder_ / "COURSE.DAT").size(), 2u * 128u);
}

// Every file of a folder with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Listing(const fs::path& folder) {
  // Size together with time of change also shows a rewrite that leaves the length alone. The map
  // sorts by name, so two listings compare equal whatever order the directory yields.
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
  for (const auto& e : fs::directory_iterator(folder))
    files[e.path().filename().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
  return files;
}

TEST_F(ExportCommandTest, TheDataFolderComesFromCardlanDirAndNothingIsCreatedOrChanged) {
  // With these two gone, a program that creates its missing files on start would be caught by the
  // comparison of listings. The first listing is taken after the removal.
  fs::remove(folder_ / "COURSE.DAT");
  fs::remove(folder_ / "PLAYER.DAT");
  auto before = Listing(folder_);
  // The slash at the end is deliberate: --help below must print the folder without it. The
  // commands run in root_, where there are no data files, so the variable alone leads to them.
  std::string inFolder = "CARDLAN_DIR=" + Quoted(folder_.string() + "/");
  auto games = RunIn(root_, inFolder + " " + Quoted(export_test::Cardlan()) + " --export games --format json");
  EXPECT_EQ(games.status, 0) << games.err;
  // With no file named, the four lines are the games of CARD_LAN.DAT alone; card2026.dat's two are
  // not added.
  EXPECT_EQ(std::count(games.out.begin(), games.out.end(), '\n'), 4);
  auto second = RunIn(root_, inFolder + " " + Quoted(export_test::Cardlan()) + " --export games CARD2026.DAT");
  EXPECT_EQ(second.status, 0) << second.err;
  auto courses = RunIn(root_, inFolder + " " + Quoted(export_test::Cardlan()) + " --export courses");
  EXPECT_EQ(courses.status, 1);
  EXPECT_EQ(courses.err, "cardlan: " + (folder_ / "COURSE.DAT").string() + ": No such file or directory\n");
  auto report = RunIn(root_, inFolder + " " + Quoted(export_test::Cardlan()) + " --report - card2026.dat");
  EXPECT_EQ(report.status, 0) << report.err;
  // Without COURSE.DAT there are no ratings or slopes, so the report has to say that it has no
  // differentials and still succeed.
  EXPECT_NE(report.out.find("No differentials"), std::string::npos);
  EXPECT_EQ(Listing(folder_), before);
  auto help = RunIn(root_, inFolder + " " + Quoted(export_test::Cardlan()) + " --help");
  EXPECT_NE(help.out.find("\nData folder: " + folder_.string() + " (from CARDLAN_DIR)\n"), std::string::npos)
      << help.out;
  // SetUp has removed the variable and no prefix sets it here, so the program falls back to the
  // directory it was started in.
  auto here = RunIn(root_, Quoted(export_test::Cardlan()) + " --help");
  EXPECT_NE(here.out.find("\nData folder: " + root_.string() + " (the current directory)\n"), std::string::npos);
}

}  // namespace
