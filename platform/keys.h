// Keys as the PC delivers them: a CP437 character code, or the negative scan code of an
// extended key. Typed text is always 32-255: a glyph the PC shows for a control byte
// (◘ for 8, ♪ for 13) is never delivered as that byte, so it cannot act as the control key.
#pragma once

namespace platform::key {

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int Space = 32;

inline constexpr int ShiftTab = -15;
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
inline constexpr int ShiftF1 = -84;  // Shift+F1..F10 are -84..-93
inline constexpr int CtrlF1 = -94;   // Ctrl+F1..F10 are -94..-103
inline constexpr int AltF1 = -104;   // Alt+F1..F10 are -104..-113
inline constexpr int CtrlLeft = -115;
inline constexpr int CtrlRight = -116;
inline constexpr int CtrlEnd = -117;
inline constexpr int CtrlPgDn = -118;
inline constexpr int CtrlHome = -119;
inline constexpr int CtrlPgUp = -132;
inline constexpr int F11 = -133;
inline constexpr int F12 = -134;
inline constexpr int CtrlUp = -141;
inline constexpr int CtrlDown = -145;
inline constexpr int CtrlIns = -146;
inline constexpr int CtrlDel = -147;
// A key held with Alt that the PC gives no code of its own (Alt+Space, Alt+é, Alt+Esc):
// no screen uses it, so it is ignored where other keys are ignored.
inline constexpr int AltOther = -256;

}  // namespace platform::key
