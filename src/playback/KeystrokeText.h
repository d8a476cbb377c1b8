#pragma once

#include <string_view>
#include <vector>

#include "core/keys/KeyCodes.h"

namespace quorvin {

/// One thing a keystroke text asks for, in order.
struct KeyAction {
    enum class Kind {
        Character,  ///< type `character` as it is
        Press,      ///< press `virtualKey` and leave it down
        Release,    ///< let `virtualKey` go
        Tap,        ///< press and release `virtualKey` (CAPS LOCK, F1 to F9)
    };
    Kind kind;
    char32_t character = 0;  ///< a Unicode code point
    int virtualKey = 0;

    bool operator==(const KeyAction&) const = default;
};

/// Whether the character, in lower case, is a code of the key-code table: a c e r s t d l b n
/// h u j ; . , / f w.
bool isKeyCode(char c);

/// The actions of a keystroke text (UTF-8; a byte that is not part of a well-formed
/// sequence is read as its Latin-1 character): "%" presses and "$" releases the key of a code, "%l"
/// and
/// "$l" tap CAPS LOCK, "%F" or "$F" and a digit d tap the key 111 + d, and every other
/// character is typed; a prefix before a character that is no code, or alone at the end, is
/// typed itself. Nothing is carried over into the next text.
std::vector<KeyAction> parseKeystrokes(std::string_view text);

}  // namespace quorvin
