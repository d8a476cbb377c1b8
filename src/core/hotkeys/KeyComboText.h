#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/KeyGrabs.h"

namespace quorvin {

/// The name of a key a hot key can be made of: "T", "7", "F5", "Num 5", "Page Up", "Escape";
/// the names of the held keys ("%" and "$") where they have one. Empty for a key no hot key
/// can use: a modifier, a lock key or an unknown code.
std::string hotKeyName(int virtualKey);
/// The key a name names, in any letter case and with or without its blanks ("page up",
/// "PageUp", "ESCAPE"); 0 for a name no hot key key has.
int hotKeyCode(std::string_view name);

/// A combination as the user reads and writes it: its modifiers in the order Ctrl, Alt,
/// Shift, Super, then its key, joined by "+": "Ctrl+Alt+T", "Super+F5", "Shift+Num 5".
/// Empty when its key has no name.
std::string comboText(const KeyCombo& combo);
/// The combination of a text as comboText writes it, read in any letter case, with blanks
/// around its parts and "Control" and "Win" for Ctrl and Super; nothing for a text that names
/// no combination (no key, an unknown key, a modifier given twice or after the key).
std::optional<KeyCombo> parseCombo(std::string_view text);

}  // namespace quorvin
