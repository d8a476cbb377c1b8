#pragma once

#include <cstdint>

namespace quorvin {

/// A colour reference: red in the low byte, then green, then blue; with the top bit set the
/// low 31 bits name a system colour, which the view looks up in the desktop's palette.
using ColorRef = std::uint32_t;

inline constexpr ColorRef rgb(int r, int g, int b) {
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) |
           (static_cast<ColorRef>(b) << 16);
}
inline constexpr int red(ColorRef c) {
    return static_cast<int>(c & 0xFF);
}
inline constexpr int green(ColorRef c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int blue(ColorRef c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
inline constexpr bool isSystemColor(ColorRef c) {
    return (c & 0x80000000u) != 0;
}

// The system colours the program uses, and the fixed colours its rules set.
inline constexpr ColorRef kButtonFace = 0x8000000F;
inline constexpr ColorRef kButtonText = 0x80000012;  ///< also the rows' default text colour
inline constexpr ColorRef kRepeatGreen = rgb(0, 128, 0);
inline constexpr ColorRef kRunBlue = rgb(0, 0, 255);  ///< rows a run's pass has reached

}  // namespace quorvin
