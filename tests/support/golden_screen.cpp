/*
 * Turns a screen into text and compares it with a stored picture. MatchesGoldenScreen finds the
 * file, writes it first when regeneration is asked for, then reads it back and compares the two
 * texts as a whole. Only when they differ does LineDifference split them into lines, using the two
 * headings that GoldenScreenText writes to tell which grid a line belongs to.
 */
#include "support/golden_screen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/screen_picture.h"

namespace testing_support {

namespace {

// The mask keeps the low four bits, so a whole attribute may be passed: 0x9E gives E.
char HexDigit(int value) { return "0123456789ABCDEF"[value & 15]; }

std::filesystem::path GoldenScreenPath(std::string_view name) {
  const char* source = std::getenv("CARDLAN_SOURCE_DIR");
  // Without the variable the folder is taken from this source file's own path, two levels up:
  // tests/support/golden_screen.cpp leads to tests.
  const std::filesystem::path tests =
      source ? std::filesystem::path(source) / "tests" : std::filesystem::path(__FILE__).parent_path().parent_path();
  return tests / (std::string(name) + ".txt");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr char kBackgroundHeading[] = "background (8-F blinking):";
constexpr char kForegroundHeading[] = "foreground:";

// The lines that differ, each named by its part of the picture and its row, as the golden
// picture has it and as now.
std::string LineDifference(const std::string& golden, const std::string& now) {
  const std::vector<std::string> was = Lines(golden);
  const std::vector<std::string> is = Lines(now);
  std::ostringstream out;
  std::string part = "text";
  int row = 0;
  // Runs to the longer of the two texts, so lines that only one of them has are reported as well,
  // with "(none)" for the other.
  for (std::size_t i = 0; i < std::max(was.size(), is.size()); ++i) {
    const std::string* before = i < was.size() ? &was[i] : nullptr;
    const std::string* after = i < is.size() ? &is[i] : nullptr;
    const std::string* line = after ? after : before;
    // A heading starts a new part at row 0, so the line under it is row 1. The cursor line has no
    // heading and counts on from the foreground grid: on a 25-row screen it is reported as
    // foreground row 26.
    if (*line == kBackgroundHeading || *line == kForegroundHeading) {
      part = *line == kBackgroundHeading ? "background" : "foreground";
      row = 0;
    } else {
      ++row;
    }
    if (before && after && *before == *after) continue;
    out << part << " row " << row << ":\n";
    out << "  golden: " << (before ? *before : "(none)") << "\n";
    out << "  now:    " << (after ? *after : "(none)") << "\n";
  }
  return out.str();
}

}  // namespace

std::string GoldenScreenText(const platform::Screen& screen) {
  std::string text;
  for (int row = 1; row <= screen.rows(); ++row) text += ScreenPicture(screen, row) + "\n";
  text += std::string(kBackgroundHeading) + "\n";
  for (int row = 1; row <= screen.rows(); ++row) {
    // The high four bits go into this grid and the low four into the next: attribute 0x9E shows as
    // 9 here and as E under the foreground heading.
    for (int col = 1; col <= platform::kColumns; ++col) text += HexDigit(screen.cell(row, col).attr >> 4);
    text += "\n";
  }
  text += std::string(kForegroundHeading) + "\n";
  for (int row = 1; row <= screen.rows(); ++row) {
    for (int col = 1; col <= platform::kColumns; ++col) text += HexDigit(screen.cell(row, col).attr);
    text += "\n";
  }
  text += "cursor: row " + std::to_string(screen.cursorRow()) + ", column " + std::to_string(screen.cursorCol()) +
          (screen.cursorVisible() ? ", shown" : ", hidden") + ", scan lines " +
          std::to_string(screen.cursorStartLine()) + "-" + std::to_string(screen.cursorEndLine()) + "\n";
  return text;
}

::testing::AssertionResult MatchesGoldenScreen(const platform::Screen& screen, std::string_view name) {
  const std::filesystem::path path = GoldenScreenPath(name);
  const std::string now = GoldenScreenText(screen);
  // Written before the comparison below, which then reads the new file, so a regenerating run
  // passes when the write succeeded.
  if (std::getenv("CARDLAN_REGENERATE_GOLDEN_SCREENS")) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << now;
  }
  if (!std::filesystem::exists(path))
    return ::testing::AssertionFailure() << path << " is missing: build the regenerate_golden_screens target\n" << now;
  const std::string golden = ReadFile(path);
  if (golden == now) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen differs from " << path
                                       << " (a change made on purpose: build the regenerate_golden_screens target and "
                                          "review it with git diff)\n"
                                       << LineDifference(golden, now);
}

}  // namespace testing_support
