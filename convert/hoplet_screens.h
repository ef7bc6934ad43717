// The converter's screens: the banner shown while it works, the error boxes that end a
// run before anything is changed, and the completion notice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace convert {

// Bright white on black, cleared, with the program's title lines and "Please wait".
void ShowBanner(platform::Console& con);

// Clears the screen, beeps and shows the lines centred in a blue box from row 5, then
// waits for a key. The first line is the error heading, the last the key prompt.
void ShowErrorBox(platform::Console& con, const std::vector<std::string>& lines);

void ShowGameFileMissing(platform::Console& con, std::string_view gameFileName);
void ShowAlreadyConverted(platform::Console& con, std::string_view gameFileName);
void ShowLeftoverFile(platform::Console& con, std::string_view leftoverName);

// Replaces "Please wait" by the framed, blinking completion notice under the banner.
void ShowCompletion(platform::Console& con);

}  // namespace convert
