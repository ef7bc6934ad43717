/*
 * Runs the golf log's shell without a terminal and measures, in cells and UTF-8 bytes, how far
 * each shown frame differs from the last. RecordingConsole keeps a copy of the shown cells and
 * adds an entry for a present that changed something; MeasureMenuChanges scripts a tick and a key,
 * then reads the entries by position.
 */
#include "menu_changes.h"

#include <filesystem>
#include <stdexcept>

#include "platform/headless_console.h"
#include "platform/keys.h"
#include "platform/text/cp437.h"
#include "shell/shell.h"

namespace bench {

namespace {

// A CP437 line character such as 0xC4 becomes U+2500, below 0x10000, and so counts 3 bytes.
int Utf8Length(char32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }

// Records, at every present, what changed on the screen since the last one.
class RecordingConsole : public platform::HeadlessConsole {
 public:
  void present() override {
    const platform::Screen& s = screen();
    // At the first present this fills the copy with default cells, so the first frame is counted
    // against those.
    shown_.resize(static_cast<std::size_t>(s.rows()) * platform::kColumns);
    FrameChange change;
    for (int row = 1; row <= s.rows(); ++row) {
      for (int col = 1; col <= platform::kColumns; ++col) {
        platform::Cell& before = shown_[static_cast<std::size_t>((row - 1) * platform::kColumns + col - 1)];
        const platform::Cell& now = s.cell(row, col);
        if (now == before) continue;
        ++change.cells;
        change.utf8Bytes += Utf8Length(platform::Cp437ToUnicode(now.ch));
        before = now;
      }
    }
    if (change.cells > 0) changes.push_back(change);
    if (firstFrameRows.empty()) {
      for (int row = 1; row <= s.rows(); ++row) {
        std::u32string text;
        for (int col = 1; col <= platform::kColumns; ++col) text += platform::Cp437ToUnicode(s.cell(row, col).ch);
        firstFrameRows.push_back(text);
      }
    }
  }

  std::vector<FrameChange> changes;
  std::vector<std::u32string> firstFrameRows;

 private:
  std::vector<platform::Cell> shown_;
};

}  // namespace

MenuChanges MeasureMenuChanges(const std::string& folder) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  RecordingConsole con;
  // Time advances before Down is read, so entry 1 is the tick and entry 2 the move.
  con.advance(1000).keys({platform::key::Down, 'q'});
  shell::RunCardlan(con, "");
  std::filesystem::current_path(previous);
  if (con.changes.size() < 3) throw std::runtime_error("the headless menu showed fewer frames than expected");
  return {con.changes[0], con.firstFrameRows, con.changes[1], con.changes[2]};
}

}  // namespace bench
