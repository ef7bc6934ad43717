#include "reports/print_record.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/colours.h"
#include "platform/keys.h"
#include "platform/printing/printers.h"
#include "platform/text/cp437.h"
#include "reports/game_choice.h"
#include "reports/print_record_page.h"
#include "store/data_file_guard.h"
#include "store/record_file.h"
#include "toolkit/back_out.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace reports {

namespace colour = platform::colour;

namespace {

using platform::PrinterDestination;

// The printer ports are chosen by CARDLAN_LPT1 and CARDLAN_LPT2.
constexpr const char* kPortSettingPrefix = "CARDLAN_LPT";
constexpr const char* kJobTitle = "Cardlan game record";

platform::PrinterSettings Settings(platform::Console& con, int timeLimitMs) {
  return {kPortSettingPrefix, kJobTitle, timeLimitMs, [&con] { con.checkQuit(); }};
}

std::string TriedText(const PrinterDestination& port, std::size_t width, const std::string& after = "") {
  std::string tried = port.kind == PrinterDestination::Kind::Queue ? "Tried: print queue " : "Tried: ";
  if (port.name.empty()) return "Tried: default print queue" + after;
  return tried + toolkit::FitName(port.name, width - tried.size() - after.size()) + after;
}

std::string SettingText(const PrinterDestination& port) {
  return port.chosenBySetting ? "Set by " + port.setting : "The default, as " + port.setting + " is not set";
}

// The port typed, 1 or 2, or 0 when the golfer quit; a larger number is asked again.
int AskPort(platform::Console& con) {
  auto& s = con.screen();
  s.setRows(25);
  s.setColor(colour::Black, colour::Black);
  s.clear();
  s.setColor(colour::Grey, colour::Blue);
  toolkit::DrawBox(con, 2, 10, 15, 71);
  const toolkit::EscapeAnswers escape(con, "0");
  for (;;) {
    s.locate(3, 12);
    // The answer stays within the 10 columns that are blanked to ask again.
    double port =
        toolkit::RoundHalfEven(toolkit::ParseNumber(toolkit::InputNumber(con, " Using Printer Port [1 or 2]: ", 51)));
    if (port < 1) return 0;
    if (port <= 2) return static_cast<int>(port);
    s.locate(3, 42);
    s.print(std::string(10, ' '));
  }
}

// True when the golfer pressed P, false for C or Esc.
bool ConfirmPrint(platform::Console& con, int port) {
  con.screen().setColor(colour::Black, colour::Green);
  toolkit::DrawShadowBox(con, 5, 24, 11, 56);
  toolkit::CenterText(con, 6, "Check Printer and Paper");
  toolkit::CenterText(con, 8, "[P] to Print .. [C] to Cancel");
  toolkit::CenterText(con, 10, "(Using Port LPT" + std::to_string(port) + ")");
  for (;;) {
    int key = toolkit::ReadUpperKey(con);
    if (key == 'P') return true;
    if (key == 'C' || key == platform::key::Esc) return false;
  }
}

// Says which destination was tried and which setting chose it, so the golfer knows what
// to check or change.
void ShowNotResponding(platform::Console& con, int port, const PrinterDestination& destination,
                       platform::Readiness readiness, int timeLimitMs) {
  constexpr std::size_t kWidth = 55;
  std::string silent =
      readiness == platform::Readiness::NoAnswer ? " (no answer in " + platform::TimeLimitText(timeLimitMs) + ")" : "";
  con.screen().setColor(colour::BrightWhite, colour::Red);
  toolkit::DrawShadowBox(con, 6, 12, 11, 68);
  toolkit::CenterText(con, 7, "PRINTER NOT RESPONDING ON LPT" + std::to_string(port));
  toolkit::CenterText(con, 8, "Check switches/connections/paper");
  toolkit::CenterText(con, 9, TriedText(destination, kWidth, silent));
  toolkit::CenterText(con, 10, SettingText(destination));
  toolkit::WaitForKey(con);
}

void ShowCompiling(platform::Console& con) {
  con.screen().setColor(colour::Grey, colour::Red);
  toolkit::DrawShadowBox(con, 8, 30, 10, 51);
  toolkit::CenterText(con, 9, "Compiling Data");
  con.present();
}

// A page that did not go out whole is never passed over in silence.
void ShowSendFailure(platform::Console& con, int port, const PrinterDestination& destination,
                     const std::string& reason) {
  constexpr std::size_t kWidth = 56;
  con.screen().setColor(colour::BrightWhite, colour::Red);
  toolkit::DrawShadowBox(con, 7, 10, 14, 70);
  toolkit::CenterText(con, 8, "THE PAGE WAS NOT PRINTED ON LPT" + std::to_string(port));
  toolkit::CenterText(con, 9, platform::Utf8ToCp437(reason).substr(0, kWidth));
  toolkit::CenterText(con, 10, TriedText(destination, kWidth));
  toolkit::CenterText(con, 11, SettingText(destination));
  toolkit::CenterText(con, 13, "[ Hit any Key to return to Menu ]");
  toolkit::WaitForKey(con);
}

// A page printed to a file is appended to it: never to a data file, whose records it
// would turn into nonsense.
std::optional<std::string> DataFileRefusal(const PrinterDestination& destination, const store::ShellState& state) {
  if (destination.kind != PrinterDestination::Kind::Path) return std::nullopt;
  auto name = store::DataFileAt(destination.name, {state.DataFolder, {state.GameFilePath}});
  if (!name) return std::nullopt;
  return "It is a data file: " + *name;
}

}  // namespace

void PrintRecord(platform::Console& con, const store::ShellState& state, const std::vector<store::GameListEntry>& list,
                 int printerTimeLimitMs) {
  int number = ChooseGame(con, list, CourseAndDateText);
  if (number == 0) return;
  store::GameRecord game =
      store::RecordFile(state.GameFilePath, store::GameRecord::kLength).get<store::GameRecord>(number);
  const platform::PrinterSettings settings = Settings(con, printerTimeLimitMs);
  for (;;) {
    int port = AskPort(con);
    if (port == 0) return;
    if (!ConfirmPrint(con, port)) return;
    // One destination for the check and the page, so the page goes where the check looked.
    PrinterDestination destination = platform::PrinterPort(port - 1, settings);
    if (auto refusal = DataFileRefusal(destination, state)) {
      ShowSendFailure(con, port, destination, *refusal);
      return;
    }
    platform::Readiness readiness = toolkit::PrinterReady(destination, settings);
    if (readiness != platform::Readiness::Ready) {
      ShowNotResponding(con, port, destination, readiness, printerTimeLimitMs);
      continue;
    }
    ClearParOfUnplayedNine(game);
    ShowCompiling(con);
    if (auto failure = platform::SendPage(destination, PrintedPage(game, number, state.GolferName), settings))
      ShowSendFailure(con, port, destination, *failure);
    return;
  }
}

}  // namespace reports
