// What the shell settles once at start-up besides the game file: the golfer's name and
// the hint under the menu items.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace shell {

// CARDLAN_GOLFER when set, else the account's full name (up to the first comma), else
// the login name; CP437, at most 30 characters, trailing blanks removed.
std::string GolferNameFromSettings();

// " Select ", the up and down arrows, a blank and a picture of the Enter key.
std::string MakeSelectHint();

}  // namespace shell
