#include "reports/record_deletion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/colours.h"
#include "store/record_deletion_files.h"
#include "store/record_file.h"
#include "toolkit/number_format.h"
#include "toolkit/save_question.h"
#include "toolkit/selection_list.h"
#include "toolkit/toolkit.h"

namespace reports {

namespace colour = platform::colour;

namespace {

constexpr float kMessageSeconds = 0.3f;

// The fields the lists show, read straight from the record bytes.
std::vector<toolkit::ListEntry> GameEntries(const store::DeletionFiles& files) {
  store::RecordFile file(files.data, files.recordLength);
  std::vector<toolkit::ListEntry> entries;
  for (int n = 1, count = file.count(); n <= count; ++n) {
    store::GameRecord game = file.get<store::GameRecord>(n);
    entries.push_back({n, "  " + game.GameDate + " @ " + game.CourseName});
  }
  return entries;
}

// Inside the question's box, a blank either side.
constexpr int kBoxLeft = 11, kBoxRight = 70, kShownRoom = kBoxRight - kBoxLeft - 3;

// The chosen game as its list entry shows it, with its strokes (shortened to fit the box).
std::string GameShown(const store::DeletionFiles& files, const toolkit::ListEntry& entry) {
  float strokes = store::RecordFile(files.data, files.recordLength).get<store::GameRecord>(entry.number).TotalStrokes;
  std::string shown = toolkit::ListEntryText(entry) + "  Strokes:";
  std::string number = toolkit::NumberItemWithin(strokes, kShownRoom - static_cast<int>(shown.size()));
  if (!number.empty() && number.back() == ' ') number.pop_back();
  return shown + number;
}

std::vector<toolkit::ListEntry> CourseEntries(const store::DeletionFiles& files) {
  store::RecordFile file(files.data, files.recordLength);
  std::vector<toolkit::ListEntry> entries;
  for (int n = 1, count = file.count(); n <= count; ++n)
    entries.push_back({n, "  " + file.get<store::CourseRecord>(n).CourseName});
  return entries;
}

// The chosen record number, or 0 when the golfer quit.
int ChooseRecord(platform::Console& con, const toolkit::SelectionList& list) {
  int choice = toolkit::ShowSelectionList(con, list);
  int count = static_cast<int>(list.entries.size());
  return choice >= 1 && choice <= count ? choice : 0;
}

// The chosen record in a box over the list, and the question; only y deletes.
bool ConfirmDeletion(platform::Console& con, const std::string& shown, const std::string& question) {
  constexpr int kRows = 5;
  auto& s = con.screen();
  // Below the answer, or above the prompt when the list reaches down to it: beside the
  // prompt, where the view of a tall list in a short window is.
  int answerRow = s.cursorRow();
  int top = answerRow + 1;
  if (top + kRows > s.rows() - 1) top = std::max(1, answerRow - kRows - 2);
  s.setColor(colour::BrightWhite, colour::Red);
  toolkit::DrawShadowBox(con, top, kBoxLeft, top + kRows - 1, kBoxRight);
  toolkit::CenterText(con, top + 1, shown.substr(0, kShownRoom));
  int questionCol = 41 - (static_cast<int>(question.size()) + 1) / 2;
  s.locate(top + 3, questionCol);
  s.print(question);
  return toolkit::ReadUpperKey(con) == 'Y';
}

void ShowGameMessage(platform::Console& con) {
  con.screen().setColor(colour::Green, colour::Black);
  toolkit::DrawShadowBox(con, 12, 15, 14, 66);
  con.screen().setColor(colour::BrightWhite);
  toolkit::CenterText(con, 13, "Updating Game Record DataFile");
}

void ShowCourseMessage(platform::Console& con) {
  auto& s = con.screen();
  s.setColor(colour::Green, colour::Black);
  s.clear();
  toolkit::DrawBox(con, 10, 10, 12, 71);
  s.setColor(colour::BrightWhite);
  toolkit::CenterText(con, 11, "Updating Course Record DataFile");
}

// False when the file could not be rewritten: then it is as it was, and a box says why.
bool Compact(platform::Console& con, const store::DeletionFiles& files, int choice) {
  try {
    store::CompactDataFile(files, choice);
    return true;
  } catch (const platform::FileError& failure) {
    toolkit::ShowFileFailure(con, "Nothing was deleted: this file could not be rewritten", failure,
                             "[ Hit any Key to return to Menu ]");
    return false;
  }
}

// The message stays on the screen for a moment after the file is rewritten.
void LeaveMessageShowing(platform::Console& con) {
  con.present();
  toolkit::Pause(con, kMessageSeconds);
}

}  // namespace

void DeleteGameRecord(platform::Console& con, const store::ShellState& state) {
  store::DeletionFiles files = GameDeletionFiles(state);
  std::vector<toolkit::ListEntry> entries = GameEntries(files);
  int count = static_cast<int>(entries.size());
  toolkit::SelectionList list{.foreground = colour::Black,
                              .background = colour::Grey,
                              .numberForeground = colour::Red,
                              .entries = std::move(entries),
                              .prompt = {{"Select a Game Number [", colour::Black},
                                         {toolkit::RangeText(count), colour::Red},
                                         {"] to delete or <Q> then <Enter> to quit: ", colour::Black}}};
  int choice = ChooseRecord(con, list);
  if (choice == 0) return;
  const toolkit::ListEntry& chosen = list.entries[static_cast<std::size_t>(choice - 1)];
  if (!ConfirmDeletion(con, GameShown(files, chosen), "Delete this game? [y/N] ")) return;
  ShowGameMessage(con);
  if (!Compact(con, files, choice)) return;
  LeaveMessageShowing(con);
}

void DeleteCourseRecord(platform::Console& con, const store::ShellState& state) {
  store::DeletionFiles files = CourseDeletionFiles(state);
  std::vector<toolkit::ListEntry> entries = CourseEntries(files);
  int count = static_cast<int>(entries.size());
  toolkit::SelectionList list{.foreground = colour::Cyan,
                              .background = colour::Black,
                              .numberForeground = colour::Green,
                              .entries = std::move(entries),
                              .prompt = {{"Select a Course Number [", colour::Grey},
                                         {toolkit::RangeText(count), colour::Green},
                                         {"]", colour::Grey},
                                         {" to delete or <Q> then <Enter> to quit: ", colour::Grey}}};
  int choice = ChooseRecord(con, list);
  if (choice == 0) return;
  const toolkit::ListEntry& chosen = list.entries[static_cast<std::size_t>(choice - 1)];
  if (!ConfirmDeletion(con, toolkit::ListEntryText(chosen), "Delete this course? [y/N] ")) return;
  ShowCourseMessage(con);
  if (!Compact(con, files, choice)) return;
  LeaveMessageShowing(con);
}

}  // namespace reports
