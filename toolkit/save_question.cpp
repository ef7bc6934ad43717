/*
 * Loops on the save question until Esc or a save that succeeds, showing a refusal or a failed
 * write in a box. The box keeps the screen first and restores it after one key, so the question
 * stands unchanged for the next round. Exceptions other than FileError pass to the caller.
 */
#include "toolkit/save_question.h"

#include <vector>

#include "platform/colours.h"
#include "platform/keys.h"
#include "platform/text/cp437.h"
#include "toolkit/rows_snapshot.h"
#include "toolkit/toolkit.h"

namespace toolkit {

namespace colour = platform::colour;

namespace {

constexpr int kBoxTop = 8, kBoxLeft = 10, kBoxRight = 70;
// Between frame columns 10 and 70 lie 59 columns; less two blanks, 57.
constexpr std::size_t kLineRoom = 57;  // inside the frame, a blank either side
constexpr const char* kBackToQuestion = "[ Hit any Key to return to the save question ]";

// The lines in a box, a key, and the screen as it was, cursor and colour included.
void ShowBox(platform::Console& con, const std::vector<std::string>& lines) {
  auto& s = con.screen();
  // Taken before setColor, or the box's colours would be the ones restored.
  const ScreenKept before(s);
  s.setColor(colour::BrightWhite, colour::Red);
  DrawShadowBox(con, kBoxTop, kBoxLeft, kBoxTop + static_cast<int>(lines.size()) + 1, kBoxRight);
  for (std::size_t i = 0; i < lines.size(); ++i) CenterText(con, kBoxTop + 1 + static_cast<int>(i), lines[i]);
  s.showCursor(false);
  WaitForKey(con);
  before.restore(s);
}

}  // namespace

void ShowFileFailure(platform::Console& con, std::string_view headline, const platform::FileError& failure,
                     std::string_view keyLine) {
  // The reason is cut after conversion, when each character is one byte; cutting UTF-8 could split
  // one.
  ShowBox(con, {std::string(headline), FitName(failure.file(), kLineRoom),
                platform::Utf8ToCp437(failure.reason()).substr(0, kLineRoom), "", std::string(keyLine)});
}

bool AskToSave(platform::Console& con, const std::function<void()>& save, const std::optional<std::string>& refusal) {
  for (;;) {
    if (!WaitForSaveOrQuit(con)) return false;
    // The refusal stays for the whole call, so only Esc then leaves the loop.
    if (refusal) {
      ShowBox(con, {*refusal, "", kBackToQuestion});
      continue;
    }
    try {
      save();
      return true;
    } catch (const platform::FileError& failure) {
      ShowFileFailure(con, "Nothing was saved: this file could not be written", failure, kBackToQuestion);
    }
  }
}

}  // namespace toolkit
