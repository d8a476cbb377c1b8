#pragma once

#include <array>
#include <string_view>
#include <vector>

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

/// One thing a keystroke text asks for, in order.
struct KeyAction {
    enum class Kind {
        Character,  ///< type `character` as it is
        Press,      ///< press `virtualKey` and leave it down
        Release,    ///< let `virtualKey` go
        Tap,        ///< press and release `virtualKey` (CAPS LOCK, F1 to F9)
    };
    Kind kind;
    char character = 0;
    int virtualKey = 0;

    bool operator==(const KeyAction&) const = default;
};

/// Whether the character, in lower case, is a code: a c e r s t d l b n h u j ; . , / f w.
bool isKeyCode(char c);

/// The actions of a keystroke text: "%" presses and "$" releases the key of a code, "%l" and
/// "$l" tap CAPS LOCK, "%F" or "$F" and a digit d tap the key 111 + d, and every other
/// character is typed; a prefix before a character that is no code, or alone at the end, is
/// typed itself. Nothing is carried over into the next text.
std::vector<KeyAction> parseKeystrokes(std::string_view text);

}  // namespace quorvin
