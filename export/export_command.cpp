#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/data_files.h"
#include "export/export.h"
#include "export/field_table.h"
#include "export/handicap_columns.h"
#include "export/handicap_rounds.h"
#include "export/output.h"
#include "export/report_page_file.h"
#include "export/row_output.h"
#include "export/season_report.h"
#include "platform/command_line.h"
#include "platform/files/data_folder.h"
#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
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
};

struct ReportRequest {
  std::string output;  // "-" for standard output
  std::vector<std::string> gameFiles;
};

using platform::kExitFailure;
using platform::UsageError;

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
  return r;
}

// Every record of one file, in the request's format, a record at a time.
void ExportGames(RowOutput& out, const GameHandicaps& handicaps, std::size_t file, const std::filesystem::path& path) {
  RefuseOtherDataFiles(path);
  const std::string name = path.filename().string();
  ComplainIfDamaged(store::CheckGameFile(path));
  store::ForEachRecord<store::GameRecord>(path, [&](int number, const store::GameRecord& game) {
    out.add(GameRow(name, number, game, handicaps.of(file, number, game)));
  });
}

void ExportCourses(RowOutput& out, const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  ComplainIfDamaged(store::CheckCourseFile(path));
  store::ForEachRecord<store::CourseRecord>(
      path, [&](int number, const store::CourseRecord& course) { out.add(CourseRow(name, number, course)); });
}

int Export(const ExportRequest& r) {
  const std::vector<std::string> typedNames =
      r.what == What::Courses ? std::vector<std::string>{store::kCourseFileName} : r.gameFiles;
  int status = 0;
  std::vector<std::filesystem::path> files;
  for (const auto& typed : typedNames) {
    try {
      files.push_back(FoundDataFile(typed));
    } catch (const platform::FileError& e) {
      ComplainAbout(e);
      status = kExitFailure;
    }
  }
  try {
    RefuseDataFileAsOutput("--export", {platform::DataFolder(store::kDataFolderSetting), files});
  } catch (const platform::FileError& e) {
    ComplainAbout(e);  // where the rows would go cannot be told
    return kExitFailure;
  }
  // The handicap columns need every round first, in date order: a first pass keeps a few
  // figures of each.
  std::optional<GameHandicaps> handicaps;
  if (r.what == What::Games) handicaps.emplace(files, CoursesOrNone(status));
  try {
    RowOutput out(r.format, r.what == What::Games ? GameColumns() : CourseColumns());
    for (std::size_t i = 0; i < files.size(); ++i) {
      try {
        if (handicaps && handicaps->failure(i)) throw *handicaps->failure(i);
        if (handicaps)
          ExportGames(out, *handicaps, i, files[i]);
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

int Report(const ReportRequest& r) {
  SeasonReportData data;
  int status = 0;
  store::DataFiles files{platform::DataFolder(store::kDataFolderSetting), {}};
  for (const auto& typed : r.gameFiles) {
    try {
      // A file that cannot be looked for is still one the page must not replace.
      files.gameFiles.push_back(platform::InDataFolder(typed, files.dataFolder));
      const auto path = files.gameFiles.back() = FoundDataFile(typed);
      RefuseOtherDataFiles(path);
      ComplainIfDamaged(store::CheckGameFile(path));
      data.seasons.push_back(ReadGameFile(path));
    } catch (const platform::FileError& e) {
      Complain(e.file() + ": " + e.reason());
      status = kExitFailure;
    }
  }
  try {
    const auto courses = FoundDataFile(store::kCourseFileName), player = FoundDataFile(store::kPlayerFileName);
    // A missing course file holds no course, as the program would create it empty.
    ComplainIfDamaged(store::CheckCourseFile(courses));
    if (platform::Files().status(courses, platform::Links::Follow))
      data.courseCount = static_cast<int>(ReadCourseFile(courses).records.size());
    data.currentIndex = ReadPlayerRecord(player).Index;
  } catch (const platform::FileError& e) {
    Complain(e.file() + ": " + e.reason());
    status = kExitFailure;
  }
  std::string html = SeasonReportHtml(data);
  try {
    if (r.output == "-") {
      RefuseDataFileAsOutput("--report", files);
      return WriteToStandardOutput(html) ? status : kExitFailure;
    }
    if (auto refusal = PageRefusal(r.output, files)) throw UsageError("--report: " + *refusal);
    WritePageWhole(r.output, html);
  } catch (const platform::FileError& e) {
    Complain(e.file() + ": " + e.reason());
    return kExitFailure;
  }
  return status;
}

}  // namespace

int RunExport(const platform::CommandLine& line) { return Export(ParseExport(line)); }

int RunReport(const platform::CommandLine& line) { return Report(ParseReport(line)); }

}  // namespace exporting
