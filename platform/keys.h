// Keys as the PC delivers them: a CP437 character code, or the negative scan code of an
// extended key.
#pragma once

namespace platform::key {

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int Space = 32;

inline constexpr int F1 = -59;  // F1..F10 are -59..-68
inline constexpr int Home = -71;
inline constexpr int Up = -72;
inline constexpr int PgUp = -73;
inline constexpr int Left = -75;
inline constexpr int Right = -77;
inline constexpr int End = -79;
inline constexpr int Down = -80;
inline constexpr int PgDn = -81;
inline constexpr int Ins = -82;
inline constexpr int Del = -83;

}  // namespace platform::key
