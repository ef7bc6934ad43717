// Esc on an empty answer backs out of the list or form being answered, the way its own
// quit does. Each is a scope: it sets what such an Esc does while it lives, and puts the
// one before back at its end.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/console.h"

namespace toolkit {

// Thrown out of a typed answer when the golfer leaves a form with Esc; the form's screen
// catches it and returns as its own quit does, with nothing saved.
struct LeftForm {};

class BackOutScope : public platform::EmptyAnswerEscape {
 public:
  explicit BackOutScope(platform::Console& con);
  ~BackOutScope() override;
  BackOutScope(const BackOutScope&) = delete;
  BackOutScope& operator=(const BackOutScope&) = delete;

 private:
  platform::Console& con_;
  platform::EmptyAnswerEscape* before_;
};

// Esc on an empty answer is taken as `answer` typed: a list's Q, the printer port's 0.
class EscapeAnswers : public BackOutScope {
 public:
  EscapeAnswers(platform::Console& con, std::string answer) : BackOutScope(con), answer_(std::move(answer)) {}
  std::optional<std::string> escaped(platform::Console&) override { return answer_; }

 private:
  std::string answer_;
};

// Esc on an empty answer leaves the form (throws LeftForm): at once while nothing has been
// typed into it, else after "Leave without saving? [y/N]", whose N (or any key but y)
// goes back to the answer being typed.
class FormBackOut : public BackOutScope {
 public:
  explicit FormBackOut(platform::Console& con) : BackOutScope(con) {}
  std::optional<std::string> escaped(platform::Console& con) override;
  void answered() override { answered_ = true; }

 private:
  bool answered_ = false;
};

// Esc at a one-key question of a list or form does what it does at an empty answer (a
// form with answers asks whether to leave); other keys are left to the question.
void EscapeAtQuestion(platform::Console& con, int key);

// Runs a form's steps with a FormBackOut: false when the golfer left the form with Esc.
bool RunForm(platform::Console& con, const std::function<void()>& steps);

}  // namespace toolkit
