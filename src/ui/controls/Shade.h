#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvin::controls {

/// A colour reference: red in the low byte, then green, then blue; with the top bit set the
/// low 31 bits name a system colour.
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

/// The colour moved by d: red and green by d, blue by d scaled by its own value / 192,
/// each clamped to 0..255.
ColorRef shadeColor(ColorRef c, int d);

/// The access key a caption marks with "&" ("&&" shows one "&"), in lower case; nothing when
/// it has none.
std::optional<char> accessKey(const std::string& caption);

}  // namespace quorvin::controls
