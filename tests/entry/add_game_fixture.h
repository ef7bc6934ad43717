// Test support for the add-game screens: a data folder with a course file, the shell's
// state and player, and key scripts for the steps of a game.
#pragma once

#include <initializer_list>
#include <string>

#include "store/records.h"
#include "support/headless_fixture.h"

namespace entry_testing {

// Course n of the test course file: "COURSE n", Springfield IL, pars 4 4 3 5 4 4 3 5 4 on
// both nines (four par 3s, 36 a nine), slope 125, rating 71.5.
store::CourseRecord TestCourse(int n);

class AddGameTest : public testing_support::DataFolderTest {
 protected:
  void SetUp() override;

  void writeCourses(int count);
  void runAddGame();  // AddGameRecord with the state and player below

  // Script pieces, in the order the screens ask.
  void chooseCourse(const std::string& answer) { con.line(answer); }
  void header(const std::string& date = "06/05/95", const std::string& partner = "", const std::string& holes = "18");
  void scores(std::initializer_list<int> strokes);
  void statistics(const std::string& greens, const std::string& putts, const std::string& fairways,
                  const std::string& sand);

  store::ShellState shell;
  store::PlayerRecord player;
};

}  // namespace entry_testing
