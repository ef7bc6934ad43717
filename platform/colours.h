// The PC's text colours by name, as Screen::setColor takes them: foregrounds 0-15 (a
// foreground plus Blink blinks), backgrounds 0-7.
#pragma once

namespace platform::colour {

inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Green = 2;
inline constexpr int Cyan = 3;
inline constexpr int Red = 4;
inline constexpr int Magenta = 5;
inline constexpr int Brown = 6;
inline constexpr int Grey = 7;
inline constexpr int DarkGrey = 8;
inline constexpr int LightBlue = 9;
inline constexpr int LightGreen = 10;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int LightMagenta = 13;
inline constexpr int Yellow = 14;
inline constexpr int BrightWhite = 15;
inline constexpr int Blink = 16;

}  // namespace platform::colour
