#pragma once

#include <array>

namespace quorvin {

/// A key that "%" presses and "$" releases, by its code character: the one table of them
/// (the text input dialog's legend lists them by name).
struct HeldKey {
    char code;
    const char* name;
    int virtualKey;
};

inline constexpr std::array<HeldKey, 17> kHeldKeys{{
    {'a', "Alt", 18},
    {'c', "Ctrl", 17},
    {'e', "Escape", 27},
    {'r', "Return", 13},
    {'s', "Shift", 16},
    {'t', "Tab", 9},
    {'d', "Delete", 46},
    {'b', "Backspace", 8},
    {'n', "End", 35},
    {'h', "Home", 36},
    {'u', "Page Up", 33},
    {'j', "Page Down", 34},
    {';', "Up Arrow", 38},
    {'.', "Down Arrow", 40},
    {',', "Left Arrow", 37},
    {'/', "Right Arrow", 39},
    {'w', "Windows Key", 91},
}};

/// The window commands a step's text may begin with, in the legend's order.
inline constexpr std::array<const char*, 6> kWindowCommands{"%winfoc",  "%winmin", "%winmax",
                                                            "%winrest", "%winmov", "%winclose"};

/// CAPS LOCK's code character and key, which "%l" and "$l" tap.
inline constexpr char kCapsLockCode = 'l';
inline constexpr int kCapsLockKey = 20;
/// The function keys' code character: "%F" and a digit d tap the key kFunctionKeyBase + d.
inline constexpr char kFunctionKeyCode = 'f';
inline constexpr int kFunctionKeyBase = 111;  // F1 is 112

/// Whether the character, in lower case, is a code character of the table above.
constexpr bool isCodeCharacter(char lowerCase) {
    if (lowerCase == kCapsLockCode || lowerCase == kFunctionKeyCode) return true;
    for (const auto& k : kHeldKeys) {
        if (k.code == lowerCase) return true;
    }
    return false;
}

}  // namespace quorvin
