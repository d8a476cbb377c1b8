#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quorvin {

/// The keys that can stop a run, by name and virtual-key code.
struct StopKeyEntry {
    std::string_view name;
    int code;
};

inline constexpr std::array<StopKeyEntry, 11> kStopKeys{{
    {"ESCAPE", 27},
    {"F1", 112},
    {"F2", 113},
    {"F3", 114},
    {"F4", 115},
    {"F5", 116},
    {"F6", 117},
    {"F7", 118},
    {"F8", 119},
    {"F9", 120},
    {"F10", 121},
}};

/// The entries the stop key list offers: "ESCAPE" and "F1" to "F9".
inline constexpr int kStopKeyChoices = 10;
inline constexpr int kDefaultStopKey = 27;

/// The name of a stop key code; empty for a code not in the table.
std::string stopKeyName(int code);
/// The code of a stop key name, compared exactly; 0 for a name not in the table.
int stopKeyCode(std::string_view name);

}  // namespace quorvin
