#include "platform/terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/terminal/terminfo.h"

namespace platform {
namespace {

constexpr std::uint8_t kForm = MakeAttr(15, 1);  // bright white on blue
constexpr std::uint8_t kHighlight = MakeAttr(0, 7);

CharacterSet Ascii() {
  CharacterSet set;
  set.utf8 = false;
  set.shows = [](char32_t cp) { return cp >= U' ' && cp < 0x7F; };
  set.encode = [](char32_t cp) { return std::string(1, static_cast<char>(cp)); };
  return set;
}

// A writer for a terminal type whose frames are kept one by one.
struct WriterOn {
  explicit WriterOn(const std::string& term, ColorMode mode = ColorMode::Sixteen, CharacterSet set = {})
      : writer(*ReadTerminalCapabilities(term), mode, std::move(set), {25, 80},
               [this](std::string_view bytes) { frames.emplace_back(bytes); }) {
    writer.enter();
  }
  // The bytes of one flush.
  std::string frame() {
    frames.clear();
    writer.flush();
    return frames.empty() ? std::string() : frames.front();
  }
  void fill(int row, std::uint8_t attr, std::uint8_t ch = ' ') {
    const std::vector<Cell> cells(80, Cell{ch, attr});
    writer.writeCells(row, 0, cells);
  }
  void put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    const Cell cell{ch, attr};
    writer.writeCells(row, col, std::span(&cell, 1));
  }

  std::vector<std::string> frames;
  FrameWriter writer;
};

TEST(FrameWriter, AKeyTypedIntoAFormCostsItsCellAlone) {
  WriterOn t("xterm-256color");
  for (int row = 0; row < 25; ++row) t.fill(row, kForm);
  const Cell prompt[] = {{'N', kForm}, {'o', kForm}, {':', kForm}};
  t.writer.writeCells(5, 7, prompt);
  t.writer.moveCursor(5, 10);
  t.frame();
  // The digit lands at the cursor in the colour the terminal draws with already.
  t.put(5, 10, '7', kForm);
  t.writer.moveCursor(5, 11);
  EXPECT_EQ(t.frame(), "7");
  // Backspace: back, a blank, back.
  t.put(5, 10, ' ', kForm);
  t.writer.moveCursor(5, 10);
  EXPECT_EQ(t.frame(), "\b \b");
  EXPECT_EQ(t.frame(), "") << "nothing changed, nothing sent";
}

TEST(FrameWriter, ColoursChangeWithoutAResetAndTogetherInOneSequence) {
  WriterOn t("xterm-256color");
  for (int row = 0; row < 25; ++row) t.fill(row, kForm, 'x');
  t.writer.showCursor(false);
  t.frame();
  t.put(3, 4, 'a', kHighlight);
  t.put(3, 5, 'b', kForm);
  const std::string frame = t.frame();
  EXPECT_EQ(frame.find("\x1b[m"), std::string::npos) << frame;
  EXPECT_NE(frame.find("\x1b[30;47ma\x1b[97;44mb"), std::string::npos) << frame;
}

TEST(FrameWriter, ErasesWithTheBackgroundWhereTheTerminalTakesItForErasing) {
  struct Case {
    const char* term;
    bool erasesInBlue;
  };
  for (const Case& c : {Case{"xterm-256color", true}, Case{"screen-256color", false}}) {
    SCOPED_TRACE(c.term);
    WriterOn t(c.term);
    for (int row = 0; row < 25; ++row) t.fill(row, kForm);
    const std::string frame = t.frame();
    const bool erasedInBlue = frame.find("44m\x1b[H\x1b[2J") != std::string::npos;
    EXPECT_EQ(erasedInBlue, c.erasesInBlue) << frame;
    // Without bce the blanks are drawn, a row's worth at a time where the terminal repeats.
    EXPECT_EQ(frame.size() < 100, c.erasesInBlue) << frame.size();
  }
}

TEST(FrameWriter, PaintsFirstTheRowInTheColoursTheTerminalDrawsWith) {
  WriterOn t("xterm-256color");
  for (int row = 0; row < 25; ++row) t.fill(row, kForm);
  const std::vector<Cell> a(10, Cell{'a', kHighlight});
  t.writer.writeCells(5, 10, a);
  t.writer.showCursor(false);
  t.frame();
  // The highlight moves down: its new row first, in the colours the terminal has, then the
  // old row, which alone needs its colours changed.
  const std::vector<Cell> oldRow(10, Cell{'a', kForm}), newRow(10, Cell{'b', kHighlight});
  t.writer.writeCells(5, 10, oldRow);
  t.writer.writeCells(6, 10, newRow);
  const std::string frame = t.frame();
  EXPECT_LT(frame.find('b'), frame.find('a')) << frame;
  EXPECT_EQ(std::count(frame.begin(), frame.end(), 'm'), 1) << frame;
  EXPECT_NE(frame.find("\x1b[97;44ma"), std::string::npos) << frame;
}

TEST(FrameWriter, ErasesARunOfBlanksWhereThatIsShorterAndGivesTheirColours) {
  struct Case {
    const char* term;
    ColorMode mode;
    int blanks;
    bool erased;
  };
  for (const Case& c : {
           Case{"xterm-256color", ColorMode::Sixteen, 8, true},
           Case{"xterm-256color", ColorMode::Sixteen, 3, false},  // three spaces are shorter
           Case{"linux", ColorMode::Sixteen, 8, true}, Case{"screen-256color", ColorMode::Sixteen, 8, false},  // no ech
           Case{"ansi", ColorMode::Eight, 8, false},  // no bce: the erase would not be blue
           Case{"vt220", ColorMode::Mono, 8, true},   // the default colours erase alike
       }) {
    SCOPED_TRACE(std::string(c.term) + " " + std::to_string(c.blanks));
    WriterOn t(c.term, c.mode);
    for (int row = 0; row < 25; ++row) t.fill(row, kForm, 'x');
    t.writer.showCursor(false);
    t.frame();
    std::vector<Cell> cells(static_cast<std::size_t>(2 + c.blanks), Cell{' ', kForm});
    cells[0].ch = 'a';
    cells[1].ch = 'b';
    t.writer.writeCells(3, 10, cells);
    const std::string frame = t.frame();
    const std::string erase = "\x1b[" + std::to_string(c.blanks) + "X";
    // The frame ends where the erase leaves the cursor: it is hidden.
    EXPECT_EQ(frame.ends_with("ab" + erase), c.erased) << frame;
    EXPECT_EQ(frame.find('X') != std::string::npos, c.erased) << frame;
  }
}

TEST(FrameWriter, ErasesBlanksBetweenChangesWhereEraseAndStepOverAreShorter) {
  WriterOn t("linux");  // no rep: the blanks would go one by one
  for (int row = 0; row < 25; ++row) t.fill(row, kForm, 'x');
  t.writer.showCursor(false);
  t.frame();
  std::vector<Cell> cells(22, Cell{' ', kForm});
  cells.front().ch = 'a';
  cells.back().ch = 'b';
  t.writer.writeCells(3, 10, cells);
  const std::string frame = t.frame();
  EXPECT_TRUE(frame.ends_with("a\x1b[20X\x1b[20Cb") || frame.ends_with("a\x1b[20X\x1b[32Gb")) << frame;
}

TEST(FrameWriter, MovesARowUpOrDownWithTheShortestStringTheTerminalHas) {
  struct Case {
    const char* term;
    int toRow;
    const char* move;
  };
  for (const Case& c : {
           Case{"xterm-256color", 4, "\x1bM"},                      // reverse index, shorter than cuu1
           Case{"vt100", 4, "\x1bM"}, Case{"ansi", 4, "\x1b[A"},    // no reverse index
           Case{"xterm-256color", 6, "\n"}, Case{"ansi", 6, "\n"},  // index, shorter than its cud1
       }) {
    SCOPED_TRACE(std::string(c.term) + " to row " + std::to_string(c.toRow));
    WriterOn t(c.term, ColorMode::Mono);
    t.put(5, 10, 'a', 0x07);
    t.writer.moveCursor(5, 11);
    t.frame();
    t.put(c.toRow, 11, 'b', 0x07);
    t.writer.moveCursor(c.toRow, 12);
    EXPECT_EQ(t.frame(), std::string(c.move) + "b");
  }
}

TEST(FrameWriter, BoxesComeFromTheLineDrawingSetWhereTheCharacterSetLacksThem) {
  WriterOn t("xterm", ColorMode::Eight, Ascii());
  t.writer.showCursor(false);
  t.frame();
  const Cell line[] = {{201, 0x07}, {205, 0x07}, {205, 0x07}, {187, 0x07}, {'A', 0x07}};
  t.writer.writeCells(0, 0, line);
  EXPECT_EQ(t.frame(), "\x1b[37;40m\x1b(0lqqk\x1b(BA");
}

TEST(FrameWriter, SendsAFrameAsOneWriteWithTheCursorShapeAndTitleAfterTheCells) {
  WriterOn t("tmux-256color");
  t.fill(0, kForm);
  t.writer.setCursorShape(CursorShape::Block);
  t.writer.setTitle("cardlan");
  t.writer.flush();
  ASSERT_EQ(t.frames.size(), 1u);
  const std::string& frame = t.frames.front();
  EXPECT_LT(frame.find(" "), frame.find("\x1b[2 q"));
  EXPECT_LT(frame.find("\x1b[2 q"), frame.find("\x1b]0;cardlan\a"));
}

}  // namespace
}  // namespace platform
