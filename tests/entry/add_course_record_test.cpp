/*
 * Drives the add-course form through a scripted console and checks both the screen it leaves and
 * the bytes it writes to COURSE.DAT. A test queues its typed lines and keys first and then calls
 * run, which plays them against the form. A script that ends at the save question or at a prompt
 * makes the console throw ScriptExhausted, and several tests use that to stop the form midway and
 * look at the screen. The helper saved covers the full round trip, from typing to the decoded
 * record.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "entry/add_course_record.h"
#include "platform/keys.h"
#include "platform/text/cp437.h"
#include "store/bytes.h"
#include "store/records.h"
#include "support/comma_locale.h"
#include "support/golden_screen.h"
#include "support/headless_fixture.h"

using testing_support::Repeat;

namespace {

namespace key = platform::key;
using platform::MakeAttr;
using store::CourseRecord;

// What the golfer types into the form, entry by entry; an entry of several lines is
// asked again after each refused one.
struct CourseTyping {
  std::vector<std::string> name{"oak meadows"};
  std::vector<std::string> city{"springfield"};
  std::vector<std::string> state{"il"};
  // The default holes of each nine add up to this 36 (4+4+3+5+4+4+3+5+4), so an untouched
  // CourseTyping draws no par warning. A test that changes a hole or a par has to keep the two in
  // step unless it wants the warning.
  std::vector<std::string> front{"36"};
  std::vector<std::string> back{"36"};
  // Two rows of nine holes, as the form asks them.
  // clang-format off
  std::array<std::vector<std::string>, 18> holes{{{"4"}, {"4"}, {"3"}, {"5"}, {"4"}, {"4"}, {"3"}, {"5"}, {"4"},
                                                  {"4"}, {"4"}, {"3"}, {"5"}, {"4"}, {"4"}, {"3"}, {"5"}, {"4"}}};
  // clang-format on
  std::vector<std::string> slope{"125"};
  std::vector<std::string> rating{"71.3"};
};

class AddCourseRecordTest : public testing_support::DataFolderTest {
 protected:
  // Queues the lines in the order the form asks for them, so a change to the order of the prompts
  // has to be made here too. An entry with an empty vector queues nothing, while one holding an
  // empty string queues a bare Enter. The save question is not answered here; callers add that key
  // themselves.
  void type(const CourseTyping& t) {
    auto lines = [&](const std::vector<std::string>& entry) {
      for (const auto& l : entry) con.line(l);
    };
    lines(t.name);
    lines(t.city);
    lines(t.state);
    lines(t.front);
    lines(t.back);
    for (const auto& hole : t.holes) lines(hole);
    lines(t.slope);
    lines(t.rating);
  }
  void run() {
    store::ShellState s = state();
    entry::AddCourseRecord(con, s);
    // Catches a form that returns early and leaves part of the script unread. The opposite case, a
    // form that asks for more than was queued, throws before this line is reached.
    EXPECT_EQ(con.keysLeft(), 0u);
  }
  // Types a course, saves it, and returns the record as stored in an empty COURSE.DAT.
  CourseRecord saved(const CourseTyping& t) {
    // A fresh console and an empty file let one test call this several times, with no keys or
    // screen text carried over from the call before. The screen stays as the form left it, so
    // callers can check it afterwards.
    con = platform::HeadlessConsole();
    writeFile("COURSE.DAT", {});
    type(t);
    con.keys({key::Space});
    run();
    auto bytes = fileBytes("COURSE.DAT");
    EXPECT_EQ(bytes.size(), 128u);
    // The size check above does not stop the test, so this makes sure Decode still gets 128 bytes
    // when it fails.
    bytes.resize(128);
    return CourseRecord::Decode(bytes);
  }
  void writeCourses(const std::vector<std::string>& names) {
    std::vector<std::uint8_t> bytes;
    for (const auto& name : names) {
      CourseRecord c;
      c.CourseName = store::Padded(name, 18);
      c.SavedFlag = 1;
      auto b = c.Encode();
      bytes.insert(bytes.end(), b.begin(), b.end());
    }
    writeFile("COURSE.DAT", bytes);
  }
  // First column of a text centred on the 80-column screen. A text of 31 characters starts at 41 -
  // 16 = 25 and ends at 55; one of 30 starts at 26 and also ends at 55.
  int column(const std::string& centred) const { return 41 - (static_cast<int>(centred.size()) + 1) / 2; }
};

TEST_F(AddCourseRecordTest, TypedCourseLandsByteExactAfterATrailingPartialRecord) {
  // 200 bytes are one record of 128 and 72 bytes of a second. The new course must start at 128,
  // over the partial record, and the file must grow to 256 bytes.
  std::vector<std::uint8_t> before(200, 0x5A);  // one course and part of another
  writeFile("COURSE.DAT", before);
  CourseTyping t;
  t.name = {"  oak meadows"};
  // Expected back as "San Luis-Obispo": outer blanks go, and a letter after a hyphen is
  // capitalised like one after a blank.
  t.city = {"  san luis-obispo  "};
  t.state = {"ca "};
  t.holes[17] = {"5"};  // back nine adds up to 37
  t.back = {"37"};
  t.slope = {"125.5"};
  t.rating = {"71.3"};
  type(t);
  con.keys({key::Space});
  run();

  std::vector<std::uint8_t> expected(128, 0);
  store::PutText(expected, 0, 18, "OAK MEADOWS");
  store::PutText(expected, 18, 18, "San Luis-Obispo");
  store::PutText(expected, 36, 2, "CA");
  // The course par is not typed; it is the sum of the two nines, 36 + 37.
  store::PutInt16(expected, 38, 73);
  store::PutFloat(expected, 40, 71.3f);
  store::PutFloat(expected, 44, 125.5f);
  store::PutInt16(expected, 48, 36);
  store::PutInt16(expected, 50, 37);
  const int pars[18] = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 5};
  for (std::size_t h = 0; h < 18; ++h) store::PutInt16(expected, 52 + 2 * h, static_cast<std::int16_t>(pars[h]));
  store::PutText(expected, 88, 38, store::kCourseWriterTag);
  store::PutInt16(expected, 126, 1);

  auto bytes = fileBytes("COURSE.DAT");
  // Has to stop the test on failure, because the lines below index up to byte 255.
  ASSERT_EQ(bytes.size(), 256u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 128),
            std::vector<std::uint8_t>(before.begin(), before.begin() + 128));
  // Compares byte by byte so that a failure names the offset inside the record, which leads
  // straight to the field in the list above.
  for (std::size_t i = 0; i < 128; ++i) EXPECT_EQ(bytes[128 + i], expected[i]) << "offset " << i;
  EXPECT_EQ(picture(11, 2, 2), "│ ");  // the box edge is untouched
}

TEST_F(AddCourseRecordTest, NameKeepsItsAccentedCapitals) {
  CourseTyping t;
  // Code page 437 has a capital É but no capital Â or Û, so those two letters lose their accents
  // while the last one keeps it.
  t.name = {platform::Utf8ToCp437("château brûlé")};
  EXPECT_EQ(saved(t).CourseName, store::Padded(platform::Utf8ToCp437("CHATEAU BRULÉ"), 18));
}

// The title, the framed form with every answer beside its label in its colour, the rules
// between the parts, no warning (the pars add up), the save question in white on blue and
// the underline cursor shown; nothing written yet.
TEST_F(AddCourseRecordTest, FormShowsItsTextsColoursAndPlaces) {
  type(CourseTyping{});
  // No key answers the save question, so the script runs out there and the finished form is still
  // on the screen for the comparison.
  EXPECT_THROW(run(), platform::ScriptExhausted);
  EXPECT_TRUE(testing_support::MatchesGoldenScreen(con.screen(), "entry/golden/course_form_at_its_save_question"));
  EXPECT_EQ(fileBytes("COURSE.DAT").size(), 0u);
}

// A pasted line is echoed only up to the next prompt or the frame; what is stored is the
// field's part of it, as from any line that fits.
TEST_F(AddCourseRecordTest, LongAnswersStayInTheirRoomOnTheForm) {
  CourseTyping t;
  std::string paste;
  for (int i = 0; i < 5000; ++i) paste.push_back(static_cast<char>('a' + i % 26));
  t.name = {paste};
  t.city = {std::string(500, 'x')};
  t.state = {"nyxxxxxxxx"};
  // The refused answer and the good one are two lines of the same entry, so the hole is asked
  // twice and the script stays in step with the form.
  t.holes[8] = {std::string(300, '4')};  // too large: asked again
  t.holes[8].push_back("4");
  t.rating = {std::string(40, '7')};
  CourseRecord c = saved(t);
  EXPECT_EQ(c.CourseName, "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(c.City, std::string(1, 'X') + std::string(17, 'x'));
  EXPECT_EQ(c.State, "NY");
  EXPECT_EQ(c.HolePar[8], 4);
  // Typing stops at the width each answer is stored in.
  EXPECT_EQ(text(5, 5, 36), "Course Name: " + paste.substr(0, 18) + "     ");
  // The form shows the answer as typed, here in small letters; only the stored record is
  // capitalised. The label, 18 letters and 3 blanks fill columns 41 to 67, right up to where the
  // state's label starts at 68.
  EXPECT_EQ(text(5, 41, 27), "City: " + std::string(18, 'x') + "   ");
  EXPECT_EQ(text(5, 68, 12), "State: ny  \xB3");
  EXPECT_EQ(text(12, 56, 24), "Hole #9 - Par: 4       \xB3");                       // the refused answer is wiped
  EXPECT_EQ(text(21, 49, 31), "USGA Rating: " + std::string(14, '7') + "   \xB3");  // the room of "70.5 (Default)"
  EXPECT_EQ(text(6, 1, 4), std::string(1, ' ') + "\xB3  ");                         // the rows below are as drawn
  EXPECT_EQ(con.screen().cell(4, 2).ch, 213);                                       // nothing scrolled
}

TEST_F(AddCourseRecordTest, AnswersAreEditedAtTheCursor) {
  writeFile("COURSE.DAT", {});
  // Four steps left from the end put the cursor before the "d" of "medows". The "a" is inserted
  // there rather than typed over, giving "oak meadows"; Home and three Dels then remove "oak" and
  // leave its blank for "elm" to go in front of.
  con.type("oak medows").keys({key::Left, key::Left, key::Left, key::Left});
  con.type("a").keys({key::Home, key::Del, key::Del, key::Del});
  con.type("elm").keys({key::Enter});
  con.line("springfield").line("il");
  con.type("63").keys({key::Left, key::Backspace, key::End}).type("6").keys({key::Enter});  // 3, then 36
  CourseTyping rest;
  // These four entries were typed by hand above, so they are emptied to keep type from sending
  // them a second time; it goes on from the back nine's par.
  rest.name = rest.city = rest.state = rest.front = {};
  type(rest);
  con.keys({key::Space});
  run();
  auto bytes = fileBytes("COURSE.DAT");
  ASSERT_EQ(bytes.size(), 128u);
  CourseRecord c = CourseRecord::Decode(bytes);
  EXPECT_EQ(c.CourseName, store::Padded("ELM MEADOWS", 18));
  EXPECT_EQ(c.FrontPar, 36);
  EXPECT_EQ(text(5, 5, 26), "Course Name: elm meadows  ");
  EXPECT_EQ(text(6, 5, 17), "Front 9 Par: 36  ");
}

TEST_F(AddCourseRecordTest, NameIsAskedWithABlockCursorAndAgainWhenEmpty) {
  // An empty line and a line of blanks are both refused, and the script ends at the third asking.
  con.line("").line("   ");
  EXPECT_THROW(run(), platform::ScriptExhausted);
  EXPECT_EQ(con.screen().cursorStartLine(), 3);
  EXPECT_EQ(con.screen().cursorEndLine(), 7);
  EXPECT_EQ(con.screen().cursorRow(), 5);
  // The label "Course Name: " starts at column 5 and is 13 characters long, so the answer begins
  // at 18.
  EXPECT_EQ(con.screen().cursorCol(), 18);
}

TEST_F(AddCourseRecordTest, QAsTheNameLeavesWritingNothing) {
  // The third case shows that leading blanks are dropped before the answer is compared with Q.
  for (const char* quit : {"q", "Q", "  q"}) {
    con = platform::HeadlessConsole();
    writeCourses({"PEBBLE CREEK"});
    auto before = fileBytes("COURSE.DAT");
    con.line(quit);
    run();
    EXPECT_EQ(fileBytes("COURSE.DAT"), before) << quit;
    EXPECT_EQ(con.screen().cursorRow(), 5);
    EXPECT_EQ(con.screen().cursorCol(), 18);
    EXPECT_EQ(con.screen().cursorStartLine(), 7);
  }
}

TEST_F(AddCourseRecordTest, FirstUseCreatesAnEmptyCourseFile) {
  con.line("q");
  run();
  ASSERT_TRUE(fileExists("COURSE.DAT"));
  EXPECT_EQ(fileBytes("COURSE.DAT").size(), 0u);
}

TEST_F(AddCourseRecordTest, DuplicateNamesAreRefusedInARedBox) {
  struct Case {
    const char* typed;
    bool duplicate;
  };
  // A name is cut to 18 characters, freed of outer blanks and compared without regard to case.
  // Blanks inside it count, so two between the words make a different name.
  const Case cases[] = {
      {"Pebble Creek", true},      {"   pebble creek", true},
      {"PEBBLE CREEK     ", true}, {"abcdefghijklmnopqrSTU", true},  // cut to 18 before the comparison
      {"PEBBLE CREEK 2", false},   {" PEBBLE  CREEK", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    con = platform::HeadlessConsole();
    writeCourses({"OAK HILL", "PEBBLE CREEK", "ABCDEFGHIJKLMNOPQR"});
    con.line(c.typed);
    // Both outcomes end in a throw: a duplicate waits for a key at the red box, while a new name
    // goes on to the city prompt. The screen then tells which of the two happened.
    EXPECT_THROW(run(), platform::ScriptExhausted);
    if (c.duplicate) {
      // Repeats the form's own steps, cutting before trimming, to get the name the box shows. For
      // "   pebble creek" the message is 31 characters long and starts at column 25.
      std::string message = store::TrimRight(store::Trim(std::string(c.typed).substr(0, 18)));
      for (char& ch : message) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      message += " is already on file";
      EXPECT_EQ(text(8, column(message), static_cast<int>(message.size())), message);
      EXPECT_EQ(attr(8, column(message)), MakeAttr(15, 4));
      EXPECT_EQ(text(9, 33, 15), "[ Hit any Key ]");
      EXPECT_EQ(picture(7, 15, 1), "╒");
      EXPECT_EQ(picture(9, 65, 1), "╛");
    } else {
      EXPECT_EQ(text(5, 41, 6), "City: ");
    }
  }
}

TEST_F(AddCourseRecordTest, DuplicateRestartsTheFormWhichCanStillSave) {
  writeCourses({"PEBBLE CREEK"});
  // The 'x' only closes the box. The form then starts over at the name, which is why a complete
  // set of answers follows.
  con.line("pebble creek").keys({'x'});
  CourseTyping t;
  type(t);
  con.keys({key::Space});
  run();
  auto bytes = fileBytes("COURSE.DAT");
  ASSERT_EQ(bytes.size(), 256u);
  EXPECT_EQ(std::string(bytes.begin() + 128, bytes.begin() + 146), "OAK MEADOWS       ");
  EXPECT_EQ(picture(7, 15, 3), Repeat("═", 3));  // the box is gone: the form was redrawn
}

TEST_F(AddCourseRecordTest, TypedValuesAndTheirDefaults) {
  CourseTyping t;
  // The cut to 18 comes before the trim, so the two leading blanks use up room and only 16
  // letters, A to P, are kept.
  t.name = {"  abcdefghijklmnopqrstuvw"};
  // In "3l" the small letter l is read as the digit 1, giving 31, while the form keeps showing
  // what was typed.
  t.front = {"0", "70000", "3l"};  // 0 and too large are asked again
  // Halves go to the even neighbour: 36.5 becomes 36 here, and 35.5 also becomes 36 further down.
  t.back = {"36.5"};
  t.holes[0] = {"0", "4"};
  t.holes[1] = {"0"};  // only holes 1 and 10 refuse 0
  t.holes[9] = {"0", "4"};
  t.state = {""};
  // A slope of 112.9 is replaced by the default 113 and a rating of 65.4 by 70.5. The second round
  // types 113 and 65.5, which are kept as typed.
  t.slope = {"112.9"};
  t.rating = {"65.4"};
  CourseRecord c = saved(t);
  EXPECT_EQ(c.CourseName, "ABCDEFGHIJKLMNOP  ");
  EXPECT_EQ(c.State, "  ");
  EXPECT_EQ(c.FrontPar, 31);
  EXPECT_EQ(c.BackPar, 36);
  EXPECT_EQ(c.CoursePar, 67);
  EXPECT_EQ(c.HolePar[0], 4);
  EXPECT_EQ(c.HolePar[1], 0);
  EXPECT_EQ(c.Slope, 113.0f);
  EXPECT_EQ(c.Rating, 70.5f);
  EXPECT_EQ(text(6, 5, 16), "Front 9 Par: 3l ");  // the refused answers are wiped
  EXPECT_EQ(text(21, 28, 13), "113 (Default)");
  EXPECT_EQ(text(21, 62, 14), "70.5 (Default)");

  t = CourseTyping{};
  t.front = {"35.5"};
  t.back = {"36.5"};
  t.slope = {"113"};
  t.rating = {"65.5"};
  c = saved(t);
  EXPECT_EQ(c.FrontPar, 36);
  EXPECT_EQ(c.BackPar, 36);
  EXPECT_EQ(c.Slope, 113.0f);
  EXPECT_EQ(c.Rating, 65.5f);
  // The stored slope is 113 in both rounds; only the missing "(Default)" shows that this one was
  // typed.
  EXPECT_EQ(text(21, 16, 16), "USGA Slope: 113 ");
  EXPECT_EQ(text(21, 49, 18), "USGA Rating: 65.5 ");

  t.slope = {""};
  c = saved(t);
  EXPECT_EQ(c.Slope, 113.0f);
}

TEST_F(AddCourseRecordTest, CourseParMustFitASixteenBitInteger) {
  CourseTyping t;
  t.front = {"32000"};
  // 32000 + 800 would exceed 32767, so the back par is asked again; 767 reaches the limit exactly
  // and is accepted.
  t.back = {"800", "767"};
  CourseRecord c = saved(t);
  EXPECT_EQ(c.BackPar, 767);
  EXPECT_EQ(c.CoursePar, 32767);

  // The back nine needs a par of at least 1, so 32767 is refused at the front prompt already.
  // After 32766, a back par of 2 is one too many and 1 just fits.
  t.front = {"32767", "32766"};  // no room left for the back nine: the front par is asked again
  t.back = {"2", "1"};
  c = saved(t);
  EXPECT_EQ(c.FrontPar, 32766);
  EXPECT_EQ(c.BackPar, 1);
  EXPECT_EQ(c.CoursePar, 32767);
  EXPECT_EQ(text(6, 5, 20), "Front 9 Par: 32766  ");
}

TEST_F(AddCourseRecordTest, DecimalsAreReadWithAPointUnderACommaLocale) {
  testing_support::CommaLocale german;
  if (!german.active()) GTEST_SKIP() << german.whyNot();
  CourseTyping t;
  // Reading that stopped at the point would give 35, so the expected 36 proves that the .5 was
  // read and rounded.
  t.front = {"35.5"};
  t.slope = {"130.5"};
  t.rating = {"72.1"};
  CourseRecord c = saved(t);
  EXPECT_EQ(c.FrontPar, 36);
  EXPECT_EQ(c.Slope, 130.5f);
  EXPECT_EQ(c.Rating, 72.1f);
  EXPECT_EQ(text(6, 63, 15), "Course Par: 72 ");
  EXPECT_EQ(text(21, 16, 18), "USGA Slope: 130.5 ");
  EXPECT_EQ(text(21, 49, 18), "USGA Rating: 72.1 ");
}

TEST_F(AddCourseRecordTest, ParCheckWarnsOfTheFrontNineFirst) {
  struct Case {
    const char* front;
    const char* back;
    const char* warning;  // nullptr: row 22 stays blank
  };
  const Case cases[] = {
      {"35", "35", " Total for holes on Front 9 and Front 9 Par figure don't match "},
      {"36", "35", " Total for holes on Back 9 and Back 9 Par figure don't match "},
      {"36", "36", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.front + std::string("/") + c.back);
    CourseTyping t;
    t.front = {c.front};
    t.back = {c.back};
    CourseRecord saved_ = saved(t);
    EXPECT_EQ(saved_.SavedFlag, 1);  // saving stays possible
    if (c.warning) {
      std::string w = c.warning;
      EXPECT_EQ(text(22, column(w), static_cast<int>(w.size())), w);
      EXPECT_EQ(attr(22, column(w)), MakeAttr(15, 4));
    } else {
      // Columns 3 to 78, the whole inside of the row, so a warning at any position would be
      // noticed.
      EXPECT_EQ(text(22, 3, 76), std::string(76, ' '));
    }
  }
}

TEST_F(AddCourseRecordTest, OnlySpaceOrEscLeaveTheSaveQuestion) {
  type(CourseTyping{});
  // The five keys before Esc must be ignored. If one of them left the question, run would find
  // unread keys; if one saved, the file would not be empty.
  con.keys({key::Enter, 'y', 'n', key::Up, key::F1, key::Esc});
  run();
  EXPECT_EQ(fileBytes("COURSE.DAT").size(), 0u);
}

}  // namespace
