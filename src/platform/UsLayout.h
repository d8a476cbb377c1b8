#pragma once

namespace quorvin {

/// The key that types a character on the US keyboard layout: the virtual-key code in the
/// low byte, the shift state (1 Shift) in the high byte; -1 for a character no key types.
int usLayoutKeyScan(char c);
/// The character a key types on the US layout without Shift (letters in lower case, the
/// keypad's digits and operators too), or 0 for a key that types no character.
char usLayoutCharacter(int virtualKey);

}  // namespace quorvin
