// Keys as the PC delivers them: a CP437 character code, or the negative scan code of an
// extended key. Typed text is always 32-255: a glyph the PC shows for a control byte
// (◘ for 8, ♪ for 13) is never delivered as that byte, so it cannot act as the control key.
// Every code the front end delivers is named here.
#pragma once

namespace platform::key {

// Character codes of the control keys.
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int Space = 32;

// Extended keys, alone and held with Shift, Ctrl or Alt where the PC has a code for it.
inline constexpr int AltBackspace = -14;
inline constexpr int ShiftTab = -15;
inline constexpr int AltEnter = -28;
inline constexpr int F1 = -59;
inline constexpr int F2 = -60;
inline constexpr int F3 = -61;
inline constexpr int F4 = -62;
inline constexpr int F5 = -63;
inline constexpr int F6 = -64;
inline constexpr int F7 = -65;
inline constexpr int F8 = -66;
inline constexpr int F9 = -67;
inline constexpr int F10 = -68;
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
inline constexpr int ShiftF1 = -84;
inline constexpr int ShiftF2 = -85;
inline constexpr int ShiftF3 = -86;
inline constexpr int ShiftF4 = -87;
inline constexpr int ShiftF5 = -88;
inline constexpr int ShiftF6 = -89;
inline constexpr int ShiftF7 = -90;
inline constexpr int ShiftF8 = -91;
inline constexpr int ShiftF9 = -92;
inline constexpr int ShiftF10 = -93;
inline constexpr int CtrlF1 = -94;
inline constexpr int CtrlF2 = -95;
inline constexpr int CtrlF3 = -96;
inline constexpr int CtrlF4 = -97;
inline constexpr int CtrlF5 = -98;
inline constexpr int CtrlF6 = -99;
inline constexpr int CtrlF7 = -100;
inline constexpr int CtrlF8 = -101;
inline constexpr int CtrlF9 = -102;
inline constexpr int CtrlF10 = -103;
inline constexpr int AltF1 = -104;
inline constexpr int AltF2 = -105;
inline constexpr int AltF3 = -106;
inline constexpr int AltF4 = -107;
inline constexpr int AltF5 = -108;
inline constexpr int AltF6 = -109;
inline constexpr int AltF7 = -110;
inline constexpr int AltF8 = -111;
inline constexpr int AltF9 = -112;
inline constexpr int AltF10 = -113;
inline constexpr int CtrlLeft = -115;
inline constexpr int CtrlRight = -116;
inline constexpr int CtrlEnd = -117;
inline constexpr int CtrlPgDn = -118;
inline constexpr int CtrlHome = -119;
inline constexpr int CtrlPgUp = -132;
inline constexpr int F11 = -133;
inline constexpr int F12 = -134;
inline constexpr int ShiftF11 = -135;
inline constexpr int ShiftF12 = -136;
inline constexpr int CtrlF11 = -137;
inline constexpr int CtrlF12 = -138;
inline constexpr int AltF11 = -139;
inline constexpr int AltF12 = -140;
inline constexpr int CtrlUp = -141;
inline constexpr int CtrlDown = -145;
inline constexpr int CtrlIns = -146;
inline constexpr int CtrlDel = -147;
inline constexpr int AltHome = -151;
inline constexpr int AltUp = -152;
inline constexpr int AltPgUp = -153;
inline constexpr int AltLeft = -155;
inline constexpr int AltRight = -157;
inline constexpr int AltEnd = -159;
inline constexpr int AltDown = -160;
inline constexpr int AltPgDn = -161;
inline constexpr int AltIns = -162;
inline constexpr int AltDel = -163;
inline constexpr int AltTab = -165;

// Alt with a character key is minus that key's scan code (Alt+S is -31; the digit row has
// codes of its own with Alt, -120 for Alt+1 to -131 for Alt+=): platform/terminal/keys.cpp
// holds them as the keyboard's rows, whose keys have consecutive codes.

// A key held with Alt that the PC gives no code of its own (Alt+Space, Alt+é, Alt+Esc):
// no screen uses it, so it is ignored where other keys are ignored.
inline constexpr int AltOther = -256;

}  // namespace platform::key
