/*
 * Chooses the control strings that enclose a window title and cleans the text to go between them.
 * Given terminfo strings win over the xterm control, while the match on the terminal's name
 * decides the title stack in both cases.
 */
#include "platform/terminal/window_title.h"

#include <array>

namespace platform {

namespace {

constexpr std::array<std::string_view, 16> kXtermFamilies = {
    "xterm", "tmux",    "screen", "rxvt", "alacritty", "kitty", "foot",    "vte",
    "gnome", "konsole", "putty",  "st",   "wezterm",   "iterm", "contour", "ghostty"};

}  // namespace

bool XtermLikeTerminal(std::string_view term) {
  for (std::string_view family : kXtermFamilies) {
    if (!term.starts_with(family)) continue;
    const std::string_view rest = term.substr(family.size());
    // A family name must be the whole of TERM or end at a dash or dot, so "st-256color" matches
    // "st" but "stterm" does not.
    if (rest.empty() || rest.front() == '-' || rest.front() == '.') return true;
  }
  return false;
}

TitleControl TitleControlFor(std::string_view term, const std::string& tsl, const std::string& fsl) {
  const bool xtermLike = XtermLikeTerminal(term);
  if (!tsl.empty()) return {tsl, fsl, xtermLike};
  if (xtermLike) return {"\x1b]2;", "\x07", true};
  return {};
}

std::string TitleSafeText(std::string_view title) {
  std::string safe;
  safe.reserve(title.size());
  for (std::size_t i = 0; i < title.size(); ++i) {
    const auto byte = static_cast<unsigned char>(title[i]);
    // A C1 control takes two bytes in UTF-8, so the pair becomes one "?" and the second byte is
    // skipped.
    const bool c1 = byte == 0xC2 && i + 1 < title.size() && static_cast<unsigned char>(title[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(title[i + 1]) <= 0x9F;
    if (c1) {
      safe += '?';
      ++i;
    } else {
      safe += byte < 0x20 || byte == 0x7F ? '?' : title[i];
    }
  }
  return safe;
}

}  // namespace platform
