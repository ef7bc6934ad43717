// The code-page-437 box-drawing characters the screens and the printed page are framed
// with, named for the lines they join, and a double rule of a given width.
#pragma once

#include <cstddef>
#include <string>

namespace toolkit {

// Double lines all round.
inline constexpr char kDoubleHorizontal = '\xCD';   // ═
inline constexpr char kDoubleVertical = '\xBA';     // ║
inline constexpr char kDoubleTopLeft = '\xC9';      // ╔
inline constexpr char kDoubleTopRight = '\xBB';     // ╗
inline constexpr char kDoubleBottomLeft = '\xC8';   // ╚
inline constexpr char kDoubleBottomRight = '\xBC';  // ╝
inline constexpr char kDoubleLeftTee = '\xCC';      // ╠
inline constexpr char kDoubleRightTee = '\xB9';     // ╣
inline constexpr char kDoubleDownTee = '\xCB';      // ╦
inline constexpr char kDoubleUpTee = '\xCA';        // ╩
inline constexpr char kDoubleCross = '\xCE';        // ╬

// Double horizontal and single vertical lines.
inline constexpr char kSingleVertical = '\xB3';           // │
inline constexpr char kDoubleSingleTopLeft = '\xD5';      // ╒
inline constexpr char kDoubleSingleTopRight = '\xB8';     // ╕
inline constexpr char kDoubleSingleBottomLeft = '\xD4';   // ╘
inline constexpr char kDoubleSingleBottomRight = '\xBE';  // ╛

// A double horizontal line of `width` characters.
inline std::string DoubleRule(int width) { return std::string(static_cast<std::size_t>(width), kDoubleHorizontal); }

}  // namespace toolkit
