#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quorvin {

/// The mouse action of a step, in the order of the Button drop-down list.
enum class ClickType {
    NoClick,
    LeftClick,
    LeftDblClick,
    LeftDown,
    LeftUp,
    RightClick,
    RightDblClick,
    RightDown,
    RightUp,
};

inline constexpr std::array<std::string_view, 9> kClickTypeNames = {
    "No Click",    "Left Click",     "Left DblClick", "Left Down", "Left Up",
    "Right Click", "Right DblClick", "Right Down",    "Right Up",
};

std::string_view clickTypeName(ClickType t);
/// The action a Button text names, compared exactly (letter case included).
std::optional<ClickType> parseClickType(std::string_view name);

}  // namespace quorvin
