// The whole golf log on the headless console: a data folder seeded with files of any
// bytes and lengths (names in either case), then a stream of keys until the script runs
// out. No crash, no sanitizer report, no hang, no file touched outside the folder, and the
// data files hold whole records, every record the program wrote carrying status 1 or 2.
//
// Input: a settings byte (monochrome, command line, golfer), the seed files, then the keys.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/data_folder.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/seed_names.h"
#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "platform/headless_console.h"
#include "shell/shell.h"
#include "store/bytes.h"

namespace {

using fuzzing::kCardlanCommandLines;
using fuzzing::kCardlanFileNames;
constexpr std::array<const char*, 6> kGolfers = {"Pat Golfer",
                                                 "",
                                                 "A Name Far Longer Than Thirty Characters Long",
                                                 "Ctrl\x01\x07\x1b[2J\x08Name",
                                                 "\xc3\xa9l\xc3\xa8ve \xe2\x98\x83",
                                                 "   "};

constexpr std::size_t kMaxFileLength = 92 * 256 + 255;  // past 90 records and a partial one
constexpr std::size_t kMaxKeys = 3000;

void UsePrinterFilesInFolder() {
  static bool done = false;
  if (done) return;
  setenv("CARDLAN_LPT1", "./LPT1.PRN", 1);
  setenv("CARDLAN_LPT2", "./LPT2.PRN", 1);
  unsetenv("NO_COLOR");
  done = true;
}

std::string GameFileName(std::string_view commandLine) {
  std::string name = store::Trim(commandLine);
  return name.empty() ? "CARD_LAN.DAT" : platform::UpperName(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzing::DataFolder folder;
  UsePrinterFilesInFolder();

  fuzzing::FuzzInput in({data, size});
  std::uint8_t settings = in.byte();
  std::string commandLine = kCardlanCommandLines[(settings >> 1) % kCardlanCommandLines.size()];
  setenv("CARDLAN_GOLFER", kGolfers[(settings >> 4) % kGolfers.size()], 1);
  auto seeded = fuzzing::ReadSeedFiles(in, kCardlanFileNames, 4, kMaxFileLength);

  auto keys = in.rest();
  keys = keys.first(std::min(keys.size(), kMaxKeys));
  fuzzing::TraceRun(seeded, commandLine, keys);

  platform::HeadlessConsole con;
  con.setMonochrome(settings & 1);
  fuzzing::ScriptKeys(con, keys, kMaxKeys);

  folder.seed(seeded);
  {
    fuzzing::RunInFolder run(folder.path());
    try {
      shell::RunCardlan(con, commandLine);
    } catch (const platform::ScriptExhausted&) {
    } catch (const platform::FileError& e) {
      fuzzing::Fail(std::string("a file failure ended the run: ") + e.what());
    }
  }

  fuzzing::TraceScreen(con.screen());
  const auto& screen = con.screen();
  fuzzing::Check(screen.rows() == 25 || screen.rows() == 43 || screen.rows() >= 50,
                 "the screen has 25, 43 or 50 rows, or more for a long list");
  fuzzing::Check(screen.cursorRow() >= 1 && screen.cursorRow() <= screen.rows() && screen.cursorCol() >= 1 &&
                     screen.cursorCol() <= 80,
                 "the cursor stays on the screen");
  fuzzing::Check(folder.nothingBeside(), "nothing is written beside the data folder");
  fuzzing::CheckFolder(
      seeded, folder.contents(),
      {{GameFileName(commandLine), {256, 254}}, {"COURSE.DAT", {128, 126}}, {"PLAYER.DAT", {128, 126}}},
      {"RECORD.$!$", "COURSE.$!$", "XGAMESX.!$!", "XCOURSEX.!$!"}, {"LPT1.PRN", "LPT2.PRN"});
  return 0;
}
