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

#include "export/csv_writer.h"
#include "export/data_files.h"
#include "export/export.h"
#include "export/field_table.h"
#include "export/json_writer.h"
#include "export/season_report.h"
#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "platform/text/cp437.h"
#include "platform/text/locale_text.h"
#include "store/game_file_name.h"

namespace exporting {

namespace {

constexpr int kExitUnreadable = 1;
constexpr int kExitUsage = 2;

enum class Format { Csv, Json };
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

struct UsageError {
  std::string message;
};

// --from DATE, --to DATE and --course NAME at args[i] (the value after it, or after "=");
// false when args[i] is none of them.
bool ReadChoiceOption(const std::vector<std::string_view>& args, std::size_t& i, RoundChoice& choice) {
  for (std::string_view name : {"--from", "--to", "--course"}) {
    std::string_view a = args[i];
    std::optional<std::string_view> value;
    if (a == name) {
      if (++i == args.size()) throw UsageError{std::string(name) + " needs a value"};
      value = args[i];
    } else if (a.starts_with(std::string(name) + "=")) {
      value = a.substr(name.size() + 1);
    } else {
      continue;
    }
    if (name == "--course") {
      choice.course = platform::Cp437ToUtf8(platform::LocaleTextToCp437(std::string(*value)));
      return true;
    }
    auto day = ChoiceDay(*value);
    if (!day) throw UsageError{std::string(name) + ": not a date (MM/DD/YY or MM/DD/YYYY): " + std::string(*value)};
    (name == "--from" ? choice.fromDay : choice.toDay) = day;
    return true;
  }
  return false;
}

void Complain(const std::string& message) { std::fprintf(stderr, "cardlan: %s\n", message.c_str()); }

int Usage(const std::string& message) {
  Complain(message);
  std::fprintf(stderr, "Try 'cardlan --help'.\n");
  return kExitUsage;
}

// Options may stand among the game files; after "--" every argument is a game file.
ExportRequest ParseExport(const std::vector<std::string_view>& args) {
  ExportRequest r;
  if (args.empty()) throw UsageError{"--export needs what to export: games or courses"};
  if (args[0] == "games")
    r.what = What::Games;
  else if (args[0] == "courses")
    r.what = What::Courses;
  else
    throw UsageError{"--export: unknown kind '" + std::string(args[0]) + "' (games or courses)"};
  bool options = true;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string_view a = args[i];
    std::optional<std::string_view> format;
    if (options && a == "--") {
      options = false;
    } else if (options && a == "--format") {
      if (++i == args.size()) throw UsageError{"--format needs csv or json"};
      format = args[i];
    } else if (options && a.starts_with("--format=")) {
      format = a.substr(9);
    } else if (options && r.what == What::Games && ReadChoiceOption(args, i, r.choice)) {
    } else if (options && a.starts_with("-") && a != "-") {
      throw UsageError{"--export: unknown option '" + std::string(a) + "'"};
    } else if (r.what == What::Courses) {
      throw UsageError{"--export courses takes no file names (it reads COURSE.DAT)"};
    } else {
      r.gameFiles.emplace_back(a);
    }
    if (format) {
      if (*format == "csv")
        r.format = Format::Csv;
      else if (*format == "json")
        r.format = Format::Json;
      else
        throw UsageError{"--format: unknown format '" + std::string(*format) + "' (csv or json)"};
    }
  }
  if (r.gameFiles.empty()) r.gameFiles.emplace_back(store::kDefaultGameFile);
  return r;
}

bool IsPageName(std::string_view name) {
  std::string upper = platform::UpperName(name);
  return upper.ends_with(".HTML") || upper.ends_with(".HTM");
}

ReportRequest ParseReport(const std::vector<std::string_view>& args) {
  ReportRequest r;
  if (args.empty() || args[0].empty()) throw UsageError{"--report needs the name of the page to write (FILE.html)"};
  r.output = args[0];
  // A forgotten page name would otherwise take the first game file's place.
  if (r.output != "-" && !IsPageName(r.output))
    throw UsageError{"--report: the page's name must end in .html (or be - for standard output): " + r.output};
  bool options = true;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (options && args[i] == "--")
      options = false;
    else if (options && ReadChoiceOption(args, i, r.choice))
      continue;
    else if (options && args[i].starts_with("-"))
      throw UsageError{"--report: unknown option '" + std::string(args[i]) + "'"};
    else
      r.gameFiles.emplace_back(args[i]);
  }
  if (r.gameFiles.empty()) r.gameFiles.emplace_back(store::kDefaultGameFile);
  return r;
}

// Writes everything or names the failure; standard output is "-".
bool WriteAll(int fd, std::string_view text, const std::string& name) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Complain(name + ": " + std::strerror(errno));
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool WriteToStandardOutput(std::string_view text) { return WriteAll(STDOUT_FILENO, text, "standard output"); }

void AppendRow(std::string& out, Format format, const std::vector<std::string>& names,
               const std::vector<FieldValue>& row) {
  if (format == Format::Csv)
    AppendCsvRow(out, row);
  else
    AppendJsonObject(out, names, row);
}

// A game file named as the course or player file would be read as games of nonsense.
void RefuseOtherDataFiles(const std::filesystem::path& path) {
  std::string name = platform::UpperName(path.filename().string());
  if (name == "COURSE.DAT" || name == "PLAYER.DAT") throw platform::FileError(path.string(), "not a game file");
}

// Every record of one file, in the request's format.
void AppendFile(std::string& out, const ExportRequest& r, const std::filesystem::path& path, DayInFileOrder& days) {
  const auto& names = r.what == What::Games ? GameColumns() : CourseColumns();
  if (r.what == What::Games) {
    RefuseOtherDataFiles(path);
    auto file = ReadGameFile(path);
    for (std::size_t n = 0; n < file.records.size(); ++n)
      if (ChoiceTakes(r.choice, days, file.records[n]))
        AppendRow(out, r.format, names, GameRow(file.fileName(), static_cast<int>(n + 1), file.records[n]));
  } else {
    auto file = ReadCourseFile(path);
    for (std::size_t n = 0; n < file.records.size(); ++n)
      AppendRow(out, r.format, names, CourseRow(file.fileName(), static_cast<int>(n + 1), file.records[n]));
  }
}

// One file at a time, so that a long export starts at once and holds little.
int RunExport(const ExportRequest& r) {
  std::string out;
  if (r.format == Format::Csv) AppendCsvHeader(out, r.what == What::Games ? GameColumns() : CourseColumns());
  std::vector<std::filesystem::path> files;
  if (r.what == What::Courses)
    files.push_back(FoundDataFile("COURSE.DAT"));
  else
    for (const auto& typed : r.gameFiles) files.push_back(FoundDataFile(typed));
  int status = 0;
  DayInFileOrder days;
  for (const auto& path : files) {
    try {
      AppendFile(out, r, path, days);
    } catch (const platform::FileError& e) {
      Complain(e.file() + ": " + e.reason());
      status = kExitUnreadable;
    }
    if (!WriteToStandardOutput(out)) return kExitUnreadable;
    out.clear();
  }
  return status;
}

// The same file, or a name the program would take for it (data file names are matched
// whatever their case).
bool SameDataFile(const std::filesystem::path& data, const std::filesystem::path& page) {
  std::error_code error;
  if (std::filesystem::equivalent(data, page, error)) return true;
  std::filesystem::path folder = std::filesystem::absolute(page, error).parent_path();
  return std::filesystem::equivalent(data.parent_path(), folder, error) &&
         platform::UpperName(data.filename().string()) == platform::UpperName(page.filename().string());
}

int RunReport(const ReportRequest& r, std::string golferName) {
  SeasonReportData data;
  data.golferName = std::move(golferName);
  data.choice = r.choice;
  int status = 0;
  std::vector<std::filesystem::path> read;
  auto courses = FoundDataFile("COURSE.DAT"), player = FoundDataFile("PLAYER.DAT");
  try {
    // A missing course file holds no course, as the program would create it empty.
    if (::access(courses.c_str(), F_OK) == 0) data.courses = ReadCourseFile(courses).records;
    data.recordedIndex = ReadPlayerRecord(player).Index;
  } catch (const platform::FileError& e) {
    Complain(e.file() + ": " + e.reason());
    status = kExitUnreadable;
  }
  for (const auto& typed : r.gameFiles) {
    auto path = FoundDataFile(typed);
    read.push_back(path);
    try {
      RefuseOtherDataFiles(path);
      auto season = ReadGameFile(path);
      const int file = static_cast<int>(data.fileNames.size());
      data.fileNames.push_back(season.fileName());
      for (std::size_t n = 0; n < season.records.size(); ++n)
        data.addGame(file, static_cast<int>(n + 1), season.records[n]);
    } catch (const platform::FileError& e) {
      Complain(e.file() + ": " + e.reason());
      status = kExitUnreadable;
    }
  }
  read.push_back(courses);
  read.push_back(player);
  // The page is written as it is made, so that only a piece of it is held at a time.
  auto writeTo = [&data](int fd, const std::string& name) {
    bool written = true;
    WriteSeasonReport(data, [&](std::string_view piece) { written = written && WriteAll(fd, piece, name); });
    return written;
  };
  if (r.output == "-") return writeTo(STDOUT_FILENO, "standard output") ? status : kExitUnreadable;
  for (const auto& path : read)
    if (SameDataFile(path, r.output))
      return Usage("--report: " + r.output + " is a data file; name a new page to write");
  int fd = ::open(r.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    Complain(r.output + ": " + std::strerror(errno));
    return kExitUnreadable;
  }
  bool written = writeTo(fd, r.output);
  if (::close(fd) != 0 && written) {
    Complain(r.output + ": " + std::strerror(errno));
    written = false;
  }
  return written ? status : kExitUnreadable;
}

}  // namespace

std::optional<int> RunExportCommand(int argc, char** argv, std::string (*golferName)()) {
  if (argc < 2) return std::nullopt;
  std::string_view command = argv[1];
  if (command != "--export" && command != "--report") return std::nullopt;
  std::vector<std::string_view> args(argv + 2, argv + argc);
  try {
    if (command == "--export") return RunExport(ParseExport(args));
    return RunReport(ParseReport(args), platform::Cp437ToUtf8(golferName()));
  } catch (const UsageError& e) {
    return Usage(e.message);
  }
}

}  // namespace exporting
