#include "reports/print_record.h"

#include <optional>
#include <string>

#include "platform/cp437.h"
#include "platform/printers.h"
#include "reports/game_choice.h"
#include "reports/print_record_page.h"
#include "store/record_file.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace reports {

namespace {

// The port typed, 1 or 2, or 0 when the golfer quit; a larger number is asked again.
int AskPort(platform::Console& con) {
  auto& s = con.screen();
  s.setRows(25);
  s.setColor(0, 0);
  s.clear();
  s.setColor(7, 1);
  toolkit::DrawBox(con, 2, 10, 15, 71);
  for (;;) {
    s.locate(3, 12);
    // The answer stays within the 10 columns that are blanked to ask again.
    double port = toolkit::RoundHalfEven(toolkit::ParseNumber(toolkit::InputNumber(con, " Using Printer Port [1 or 2]: ", 51)));
    if (port < 1) return 0;
    if (port <= 2) return static_cast<int>(port);
    s.locate(3, 42);
    s.print(std::string(10, ' '));
  }
}

// True when the golfer pressed P, false for C.
bool ConfirmPrint(platform::Console& con, int port) {
  con.screen().setColor(0, 2);
  toolkit::DrawShadowBox(con, 5, 24, 11, 56);
  toolkit::CenterText(con, 6, "Check Printer and Paper");
  toolkit::CenterText(con, 8, "[P] to Print .. [C] to Cancel");
  toolkit::CenterText(con, 10, "(Using Port LPT" + std::to_string(port) + ")");
  for (;;) {
    int key = toolkit::ReadUpperKey(con);
    if (key == 'P') return true;
    if (key == 'C') return false;
  }
}

void ShowNotResponding(platform::Console& con, int port) {
  con.screen().setColor(15, 4);
  toolkit::DrawShadowBox(con, 6, 20, 9, 60);
  toolkit::CenterText(con, 7, "PRINTER NOT RESPONDING ON LPT" + std::to_string(port));
  toolkit::CenterText(con, 8, "Check switches/connections/paper");
  toolkit::WaitForKey(con);
}

void ShowCompiling(platform::Console& con) {
  con.screen().setColor(7, 4);
  toolkit::DrawShadowBox(con, 8, 30, 10, 51);
  toolkit::CenterText(con, 9, "Compiling Data");
  con.present();
}

// A page that did not go out whole is never passed over in silence.
void ShowSendFailure(platform::Console& con, int port, const std::string& reason) {
  constexpr std::size_t kReasonWidth = 56;
  con.screen().setColor(15, 4);
  toolkit::DrawShadowBox(con, 7, 10, 12, 70);
  toolkit::CenterText(con, 8, "THE PAGE WAS NOT PRINTED ON LPT" + std::to_string(port));
  toolkit::CenterText(con, 9, platform::Utf8ToCp437(reason).substr(0, kReasonWidth));
  toolkit::CenterText(con, 11, "[ Hit any Key to return to Menu ]");
  toolkit::WaitForKey(con);
}

}  // namespace

void PrintRecord(platform::Console& con, store::ShellState& state, store::GameRecord& buffer,
                 std::vector<store::GameListEntry>& list) {
  int number = ChooseGame(con, list, CourseAndDateText);
  if (number == 0) return;
  buffer = store::RecordFile(state.GameFilePath, store::GameRecord::kLength).get<store::GameRecord>(number);
  for (;;) {
    int port = AskPort(con);
    if (port == 0) return;
    if (!ConfirmPrint(con, port)) return;
    if (!toolkit::PrinterReady(port - 1)) {
      ShowNotResponding(con, port);
      continue;
    }
    ClearParOfUnplayedNine(buffer);
    ShowCompiling(con);
    if (auto failure = platform::SendPage(port - 1, PrintedPage(buffer, number, state.GolferName)))
      ShowSendFailure(con, port, *failure);
    return;
  }
}

}  // namespace reports
