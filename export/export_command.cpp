#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/data_files.h"
#include "export/export.h"
#include "export/field_table.h"
#include "export/field_values.h"
#include "export/handicap_columns.h"
#include "export/handicap_rounds.h"
#include "export/output.h"
#include "export/report_page_file.h"
#include "export/report_rounds.h"
#include "export/row_output.h"
#include "export/season_report.h"
#include "platform/command_line.h"
#include "platform/files/data_folder.h"
#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "platform/text/cp437.h"
#include "platform/text/locale_text.h"
#include "store/data_file_check.h"
#include "store/data_folder_names.h"
#include "store/game_file_name.h"
#include "store/record_stream.h"

namespace exporting {

namespace {

enum class What { Games, Courses };

struct ExportRequest {
  What what = What::Games;
  Format format = Format::Csv;
  std::vector<std::string> gameFiles;
  RoundChoice choice;
};

struct ReportRequest {
  std::string output;  // "-" for standard output
  std::vector<std::string> gameFiles;
  RoundChoice choice;
};

using platform::kExitFailure;
using platform::UsageError;

// --from DATE, --to DATE and --course NAME.
RoundChoice ChoiceOf(const platform::CommandLine& line) {
  RoundChoice choice;
  for (const char* option : {"--from", "--to"}) {
    auto typed = line.value(option);
    if (!typed) continue;
    auto day = ChoiceDay(*typed);
    if (!day) throw UsageError(std::string(option) + ": not a date (MM/DD/YY or MM/DD/YYYY): " + *typed);
    (std::string_view(option) == "--from" ? choice.fromDay : choice.toDay) = day;
  }
  if (auto course = line.value("--course")) choice.course = platform::Cp437ToUtf8(platform::LocaleTextToCp437(*course));
  return choice;
}

ExportRequest ParseExport(const platform::CommandLine& line) {
  ExportRequest r;
  const std::string kind = line.value("--export").value_or("");
  if (kind == "games")
    r.what = What::Games;
  else if (kind == "courses")
    r.what = What::Courses;
  else
    throw UsageError("--export: unknown kind '" + kind + "' (games or courses)");
  const std::string format = line.value("--format").value_or("csv");
  if (format == "csv")
    r.format = Format::Csv;
  else if (format == "json")
    r.format = Format::Json;
  else
    throw UsageError("--format: unknown format '" + format + "' (csv or json)");
  if (r.what == What::Courses && !line.operands.empty())
    throw UsageError("--export courses takes no file names (it reads COURSE.DAT)");
  r.gameFiles = GameFilesOf(line);
  r.choice = ChoiceOf(line);
  if (r.what == What::Courses && r.choice.any()) throw UsageError("--export courses takes no choice of rounds");
  return r;
}

ReportRequest ParseReport(const platform::CommandLine& line) {
  ReportRequest r;
  r.output = line.value("--report").value_or("");
  if (r.output.empty()) throw UsageError("--report needs the name of the page to write (FILE.html)");
  // A forgotten page name would otherwise take the first game file's place.
  if (r.output != "-" && !IsPageName(r.output))
    throw UsageError("--report: the page's name must end in .html (or be - for standard output): " + r.output);
  r.gameFiles = GameFilesOf(line);
  r.choice = ChoiceOf(line);
  return r;
}

// Every record of one file that the choice takes, a record at a time; `days` sees every
// record when there is a choice (nothing else reads it).
void ExportGames(RowOutput& out, const GameHandicaps& handicaps, std::size_t file, const std::filesystem::path& path,
                 const RoundChoice& choice, rules::DayInFileOrder& days) {
  RefuseOtherDataFiles(path);
  const std::string name = std::get<std::string>(FileNameValue(path.filename().string()));
  ComplainIfDamaged(store::CheckGameFile(path));
  store::ForEachRecordBytes(path, store::GameRecord::kLength, [&](int number, std::span<const std::uint8_t> bytes) {
    // Only a choice of rounds reads the record whole; the columns read its bytes.
    if (choice.any() && !ChoiceTakes(choice, days, store::GameRecord::Decode(bytes))) return;
    const GameHandicap handicap = handicaps.of(file, number, bytes);
    out.add(GameTable(), name, number, ExportedGame{bytes, handicap});
  });
}

void ExportCourses(RowOutput& out, const std::filesystem::path& path) {
  const std::string name = std::get<std::string>(FileNameValue(path.filename().string()));
  ComplainIfDamaged(store::CheckCourseFile(path));
  store::ForEachRecordBytes(path, store::CourseRecord::kLength, [&](int number, std::span<const std::uint8_t> bytes) {
    out.add(CourseTable(), name, number, ExportedCourse{bytes});
  });
}

int Export(const ExportRequest& r) {
  const std::vector<std::string> typedNames =
      r.what == What::Courses ? std::vector<std::string>{store::kCourseFileName} : r.gameFiles;
  int status = 0;
  const std::vector<std::filesystem::path> files = FoundDataFiles(typedNames, status);
  if (!StandardOutputChecked("--export", files)) return kExitFailure;
  // The handicap columns need every round first, in date order: a first pass keeps a few
  // figures of each.
  std::optional<GameHandicaps> handicaps;
  if (r.what == What::Games) handicaps.emplace(files, CoursesOrNone(status));
  try {
    RowOutput out(r.format, r.what == What::Games ? GameColumns() : CourseColumns());
    rules::DayInFileOrder days;
    for (std::size_t i = 0; i < files.size(); ++i) {
      try {
        if (handicaps && handicaps->failure(i)) throw *handicaps->failure(i);
        if (handicaps)
          ExportGames(out, *handicaps, i, files[i], r.choice, days);
        else
          ExportCourses(out, files[i]);
      } catch (const platform::FileError& e) {
        ComplainAbout(e);
        status = kExitFailure;
      }
      out.flush();
    }
  } catch (const OutputFailed&) {
    return kExitFailure;
  }
  return status;
}

// The rounds of the files found: the index needs every round first, in date order, so a
// first pass keeps a few figures of each, and the rounds chosen are read again one file
// at a time. A file that could not be looked for or read is named in its turn.
void ReadReportRounds(SeasonReportData& data, const std::vector<std::optional<platform::FileError>>& lookups,
                      const std::vector<std::filesystem::path>& found, int& status) {
  const GameHandicaps handicaps(found, data.courses);
  data.index = handicaps.latest();
  data.chosen.reserve(handicaps.games());
  std::size_t next = 0;
  for (const auto& lookup : lookups) {
    const SeasonReportData::Mark before = data.mark();
    try {
      if (lookup) throw *lookup;
      const std::size_t k = next++;
      if (handicaps.failure(k)) throw *handicaps.failure(k);
      const auto& path = found[k];
      ComplainIfDamaged(store::CheckGameFile(path));
      const int file = static_cast<int>(data.fileNames.size());
      store::ForEachRecordBytes(path, store::GameRecord::kLength, [&](int number, std::span<const std::uint8_t> bytes) {
        data.addGame(file, number, store::GameRecord::Decode(bytes), handicaps.of(k, number, bytes));
      });
      data.fileNames.push_back(path.filename().string());
    } catch (const platform::FileError& e) {
      // A file that fails part way adds none of its rounds.
      data.backTo(before);
      ComplainAbout(e);
      status = kExitFailure;
    }
  }
}

int Report(const ReportRequest& r, std::string golferName) {
  SeasonReportData data;
  data.golferName = std::move(golferName);
  data.choice = r.choice;
  int status = 0;
  try {
    ComplainIfDamaged(store::CheckCourseFile(FoundDataFile(store::kCourseFileName)));
    data.courses = CoursesOrNone(status);
    const store::PlayerRecord player = ReadPlayerRecord(FoundDataFile(store::kPlayerFileName));
    if (player.IndexSaved != 0) data.recordedIndex = player.Index;
  } catch (const platform::FileError& e) {
    ComplainAbout(e);
    status = kExitFailure;
  }
  store::DataFiles files{platform::DataFolder(store::kDataFolderSetting), {}};
  std::vector<std::optional<platform::FileError>> lookups;  // why a file typed could not be looked for
  std::vector<std::filesystem::path> found;                 // the others, in order
  for (const auto& typed : r.gameFiles) {
    // A file that cannot be looked for is still one the page must not replace.
    files.gameFiles.push_back(platform::InDataFolder(typed, files.dataFolder));
    lookups.emplace_back();
    try {
      found.push_back(files.gameFiles.back() = FoundDataFile(typed));
    } catch (const platform::FileError& e) {
      lookups.back() = e;
    }
  }
  ReadReportRounds(data, lookups, found, status);
  try {
    if (r.output == "-") {
      RefuseDataFileAsOutput("--report", files);
      bool written = true;
      WriteSeasonReport(data,
                        [&written](std::string_view piece) { written = written && WriteToStandardOutput(piece); });
      return written ? status : kExitFailure;
    }
    if (auto refusal = PageRefusal(r.output, files)) throw UsageError("--report: " + *refusal);
    WritePage(r.output, [&data](const PageSink& sink) { WriteSeasonReport(data, sink); });
  } catch (const platform::FileError& e) {
    ComplainAbout(e);
    return kExitFailure;
  }
  return status;
}

}  // namespace

int RunExport(const platform::CommandLine& line) { return Export(ParseExport(line)); }

int RunReport(const platform::CommandLine& line, std::string golferName) {
  return Report(ParseReport(line), std::move(golferName));
}

}  // namespace exporting
