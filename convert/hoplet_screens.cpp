/*
 * Draws the converter's messages at fixed text rows. The three refusal screens compose their lines
 * and hand them to ShowErrorBox, which fits its frame to the number of lines and returns after a
 * key. ShowCompletion does not clear the screen but draws over what is there, so ShowBanner has to
 * run first for its titles to stand above the notice.
 */
#include "convert/hoplet_screens.h"

#include "platform/colours.h"
#include "store/game_file_name.h"
#include "toolkit/toolkit.h"

namespace convert {

namespace colour = platform::colour;

namespace {

constexpr const char* kErrorHeading = "ERROR ** ERROR ** ERROR ** ERROR";
constexpr const char* kQuitPrompt = "Any Key to Quit";
constexpr const char* kNothingChanged = "Nothing has been changed";

}  // namespace

void ShowBanner(platform::Console& con) {
  auto& s = con.screen();
  s.setColor(colour::BrightWhite, colour::Black);
  s.clear();
  toolkit::CenterText(con, 4, "***** HOPLET v1.0 *****");
  toolkit::CenterText(con, 6, "*** Cardlan v6.0 Conversion Utility ***");
  toolkit::CenterText(con, 10, "** Please wait **");
  con.present();
}

void ShowErrorBox(platform::Console& con, const std::vector<std::string>& lines) {
  auto& s = con.screen();
  // Cleared before blue is set, so the clear runs in the colours already in force.
  s.clear();
  con.beep();
  s.setColor(colour::BrightWhite, colour::Blue);
  constexpr int kTop = 5;
  // The frame takes one row above and one below the text: four lines fill rows 6 to 9 between
  // edges on rows 5 and 10.
  toolkit::DrawBox(con, kTop, 15, kTop + static_cast<int>(lines.size()) + 1, 65);
  for (std::size_t i = 0; i < lines.size(); ++i) toolkit::CenterText(con, kTop + 1 + static_cast<int>(i), lines[i]);
  toolkit::WaitForKey(con);
  s.setColor(colour::Grey, colour::Black);
  con.present();
}

void ShowGameFileMissing(platform::Console& con, std::string_view gameFileName) {
  ShowErrorBox(con, {kErrorHeading, std::string(gameFileName) + " is not found in this directory",
                     "Check your spelling", kQuitPrompt});
}

void ShowAlreadyConverted(platform::Console& con, std::string_view gameFileName) {
  ShowErrorBox(con, {kErrorHeading, std::string(gameFileName) + " is already in the current layout", kNothingChanged,
                     kQuitPrompt});
}

void ShowLeftoverFile(platform::Console& con, std::string_view leftoverName) {
  ShowErrorBox(con, {kErrorHeading, std::string(leftoverName) + " is left from an interrupted run",
                     "Restore or remove it, then run again", kNothingChanged, kQuitPrompt});
}

void ShowCompletion(platform::Console& con) {
  auto& s = con.screen();
  // Blanks out the banner's wait line first, because the bottom edge of the box is drawn on the
  // same row 10.
  toolkit::CenterText(con, 10, std::string(60, ' '));
  s.setColor(colour::LightRed);
  toolkit::DrawBox(con, 8, 25, 10, 56);
  // Blink is added to the foreground colour number, so the next setColor ends it.
  s.setColor(colour::BrightWhite + colour::Blink);
  toolkit::CenterText(con, 9, "Conversion is complete");
  s.setColor(colour::Yellow);
  toolkit::CenterText(con, 14, "You may now use your existing datafiles with Cardlan v6.0");
  s.setColor(colour::LightGreen);
  toolkit::CenterText(con, 16, std::string("Your old file has been saved as ") + store::kConverterBackupName);
  s.locate(24, 1);
  // Leaves grey on black in force, as ShowErrorBox does, for whatever is printed next.
  s.setColor(colour::Grey, colour::Black);
  con.present();
}

}  // namespace convert
