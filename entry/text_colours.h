// The text colours the data-entry screens are drawn in (the PC's colour numbers).
#pragma once

namespace entry::colour {

inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Green = 2;
inline constexpr int Cyan = 3;
inline constexpr int Red = 4;
inline constexpr int Grey = 7;
inline constexpr int BrightWhite = 15;

}  // namespace entry::colour
