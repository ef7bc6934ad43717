/*
 * Puts an Esc handler into the console for the length of a C++ scope and restores the earlier one
 * at its end, so nested scopes must end in reverse order. ReadLine calls the handler when the
 * answer is empty. For a form it may throw LeftForm, which unwinds through the steps to RunForm
 * and comes out as false.
 */
#include "toolkit/back_out.h"

#include "platform/colours.h"
#include "platform/keys.h"
#include "toolkit/rows_snapshot.h"
#include "toolkit/toolkit.h"

namespace toolkit {

namespace colour = platform::colour;

BackOutScope::BackOutScope(platform::Console& con) : con_(con), before_(con.emptyAnswerEscape()) {
  con_.setEmptyAnswerEscape(this);
}

BackOutScope::~BackOutScope() { con_.setEmptyAnswerEscape(before_); }

namespace {

// True for y; the question's box is taken away again either way.
bool WantsToLeave(platform::Console& con) {
  constexpr int kTop = 11, kLeft = 24, kBottom = 13, kRight = 57;
  auto& s = con.screen();
  const ScreenKept before(s);
  s.setColor(colour::BrightWhite, colour::Red);
  DrawShadowBox(con, kTop, kLeft, kBottom, kRight);
  const std::string question = "Leave without saving? [y/N] ";
  s.locate(kTop + 1, 41 - (static_cast<int>(question.size()) + 1) / 2);
  s.print(question);
  bool leave = ReadUpperKey(con) == 'Y';
  before.restore(s);
  return leave;
}

}  // namespace

std::optional<std::string> FormBackOut::escaped(platform::Console& con) {
  // With nothing answered the question is skipped. A refusal returns nullopt, and ReadLine goes on
  // with the same empty answer.
  if (!answered_ || WantsToLeave(con)) throw LeftForm{};
  return std::nullopt;
}

void EscapeAtQuestion(platform::Console& con, int key) {
  if (key == platform::key::Esc && con.emptyAnswerEscape()) con.emptyAnswerEscape()->escaped(con);
}

bool RunForm(platform::Console& con, const std::function<void()>& steps) {
  FormBackOut form(con);
  try {
    steps();
    return true;
  } catch (const LeftForm&) {
    return false;
  }
}

}  // namespace toolkit
