/*
 * Takes a snapshot of the emulated screen, waits for the burst that a key or clock tick brings,
 * and records the bytes sent beside a computed floor for the same change. FloorOf compares the two
 * screens in reading order and adds up cursor moves, characters and colour sequences. MeasureEdits
 * and MeasureTicks drive the session and add one sample per burst, throwing when none comes.
 */
#include "wire_costs.h"

#include <stdexcept>

namespace bench {

namespace {

constexpr int kQuietMs = 40;
constexpr int kMostSteps = 3;  // further than this, an absolute move is as cheap
const std::string kDigit = "7";
const std::string kBackspace = "\x7f";  // as xterm sends it

int Utf8Length(char32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }

int Digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// ESC [ row ; col H
int AbsoluteMove(int row, int col) { return 4 + Digits(row) + Digits(col); }

// From (row, col) to (toRow, toCol): nothing, steps back of one byte each, or a move.
int Motion(int row, int col, int toRow, int toCol) {
  if (row == toRow && col == toCol) return 0;
  // From column 11 back to column 8 costs 3 bytes; back to column 7 on row 5 it is an absolute
  // move of 4 + 1 + 1 = 6. A move forward or to another row is absolute at any distance.
  if (row == toRow && toCol < col && col - toCol <= kMostSteps) return col - toCol;
  return AbsoluteMove(toRow, toCol);
}

// ESC [ attributes ; foreground ; background m, for a cell's look from a reset.
int ColourLength(const VtCell& c) {
  std::string params;
  const auto add = [&](const std::string& p) { params += (params.empty() ? "" : ";") + p; };
  if (c.flags & 1) add("1");
  if (c.flags & 16) add("5");
  if (c.flags & 32) add("7");
  const auto colour = [&](int n, const char* low, const char* high, const char* indexed) {
    if (n < 0) return;
    if (n < 8)
      add(low + std::to_string(n));
    else if (n < 16)
      add(high + std::to_string(n - 8));
    else
      add(std::string(indexed) + std::to_string(n));
  };
  colour(c.fg, "3", "9", "38;5;");
  colour(c.bg, "4", "10", "48;5;");
  // The 3 are ESC, [ and m. Foreground 7 on background 1 gives 37;41, so 5 + 3 = 8.
  return static_cast<int>(params.size()) + 3;
}

bool SameColours(const VtCell& a, const VtCell& b) { return a.fg == b.fg && a.bg == b.bg && a.flags == b.flags; }

// Returns by value, so the snapshot stays as it was while the session's screen goes on changing.
VtScreen Copy(const PtySession& session) { return session.screen(); }

}  // namespace

// Reads before at every place of after, so the two need the same size.
ChangeFloor FloorOf(const VtScreen& before, const VtScreen& after) {
  ChangeFloor floor;
  int row = before.cursorRow(), col = before.cursorCol();
  for (int r = 1; r <= after.rows(); ++r) {
    const VtCell* previous = nullptr;
    for (int c = 1; c <= after.cols(); ++c) {
      const VtCell& now = after.cell(r, c);
      // An unchanged cell ends the run. With only columns 5 and 7 of row 3 changed, the cursor
      // stands at 6 after the first, and reaching 7 costs another absolute move of 6 bytes.
      if (now == before.cell(r, c)) {
        previous = nullptr;
        continue;
      }
      if (previous == nullptr) {
        const int move = Motion(row, col, r, c);
        floor.plain += move;
        floor.withColour += move;
      }
      // A run's first cell pays for its colours in full; later cells pay only where the look
      // differs from the cell before.
      if (previous == nullptr || !SameColours(*previous, now)) floor.withColour += ColourLength(now);
      ++floor.cells;
      floor.plain += Utf8Length(now.ch);
      floor.withColour += Utf8Length(now.ch);
      previous = &now;
      row = r;
      col = c + 1;
    }
  }
  // A hidden cursor may stay wherever the last run left it.
  if (after.cursorVisible()) {
    const int move = Motion(row, col, after.cursorRow(), after.cursorCol());
    floor.plain += move;
    floor.withColour += move;
  }
  return floor;
}

void WireCost::add(std::size_t sent, const ChangeFloor& least) {
  bytes.push_back(static_cast<double>(sent));
  floor.push_back(least.plain);
  floorWithColour.push_back(least.withColour);
  cells.push_back(least.cells);
}

EditCosts MeasureEdits(PtySession& session, int rounds) {
  EditCosts costs;
  for (int i = 0; i < rounds; ++i) {
    for (auto [key, cost] : {std::pair{&kDigit, &costs.digit}, std::pair{&kBackspace, &costs.backspace}}) {
      const VtScreen before = Copy(session);
      session.send(*key);
      Burst burst;
      if (!session.nextBurst(kQuietMs, 1000, burst)) throw std::runtime_error("a typed key showed nothing");
      cost->add(burst.bytes.size(), FloorOf(before, session.screen()));
    }
  }
  return costs;
}

WireCost MeasureTicks(PtySession& session, int count) {
  WireCost cost;
  Burst burst;
  // Output still under way is taken first, so that it does not count towards the first tick.
  session.settle(kQuietMs, burst);
  for (int i = 0; i < count; ++i) {
    const VtScreen before = Copy(session);
    if (!session.nextBurst(kQuietMs, 1500, burst)) throw std::runtime_error("no clock tick came");
    cost.add(burst.bytes.size(), FloorOf(before, session.screen()));
  }
  return cost;
}

}  // namespace bench
