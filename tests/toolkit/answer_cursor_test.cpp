// The cursor while a reader waits: shown for a typed or a one-key answer, hidden for any
// key, and as the screen had it once the reader returns.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/headless_console.h"
#include "platform/keys.h"
#include "toolkit/toolkit.h"

namespace {

namespace key = platform::key;

// Notes the cursor's visibility at every key wait.
class CursorWatchingConsole : public platform::HeadlessConsole {
 public:
  std::vector<bool> shownAtWaits;

 protected:
  std::optional<int> readKey(int timeoutMs) override {
    shownAtWaits.push_back(screen().cursorVisible());
    return HeadlessConsole::readKey(timeoutMs);
  }
};

TEST(AnswerCursor, ShownForAnswersHiddenForAnyKeyAndPutBackAfter) {
  struct Case {
    const char* reader;
    std::function<void(CursorWatchingConsole&)> keysAndRead;
    bool shown;
  };
  const Case cases[] = {
      {"ReadLine",
       [](auto& con) {
         con.type("ab");
         con.keys({key::Enter});
         toolkit::ReadLine(con);
       },
       true},
      {"InputNumber",
       [](auto& con) {
         con.line("12");
         toolkit::InputNumber(con, "Score: ");
       },
       true},
      {"ReadUpperKey",
       [](auto& con) {
         con.keys({'y'});
         toolkit::ReadUpperKey(con);
       },
       true},
      {"WaitForSaveOrQuit",
       [](auto& con) {
         con.keys({'x', ' '});
         toolkit::WaitForSaveOrQuit(con);
       },
       true},
      {"WaitForKey",
       [](auto& con) {
         con.keys({'x'});
         toolkit::WaitForKey(con);
       },
       false},
  };
  for (const Case& c : cases) {
    for (bool before : {false, true}) {
      SCOPED_TRACE(std::string(c.reader) + (before ? ", cursor shown before" : ", cursor hidden before"));
      CursorWatchingConsole con;
      con.screen().showCursor(before);
      c.keysAndRead(con);
      ASSERT_FALSE(con.shownAtWaits.empty());
      for (bool shown : con.shownAtWaits) EXPECT_EQ(shown, c.shown);
      EXPECT_EQ(con.screen().cursorVisible(), before);
    }
  }
}

}  // namespace
