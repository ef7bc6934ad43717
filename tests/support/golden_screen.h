// Whole-screen golden pictures: a screen's text and colours, cell by cell, kept in
// tests/FOLDER/golden/NAME.txt and compared with the screen a test brought about. With
// CARDLAN_REGENERATE_GOLDEN_SCREENS set, the screen is first written over its picture (the
// regenerate_golden_screens target); review the change with git diff.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/screen.h"

namespace testing_support {

// The picture of a screen: its rows as UTF-8, then each cell's attribute as two grids of
// hex digits (the background with blink, 8-F when blinking; the foreground), then the
// cursor's place, visibility and shape.
std::string GoldenScreenText(const platform::Screen& screen);

// Whether the screen matches tests/`name`.txt (`name` as "shell/golden/main_menu"); the
// failure names the file and shows each differing line, golden and now.
::testing::AssertionResult MatchesGoldenScreen(const platform::Screen& screen, std::string_view name);

}  // namespace testing_support
