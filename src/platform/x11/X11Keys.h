#pragma once

namespace quorvin::x11 {

/// The X keysym of a virtual-key code, 0 for a code no key stands for. Letters map to their
/// lower-case keysym: Shift makes the capital, as on the keyboard.
unsigned long keysymForVirtualKey(int virtualKey);
/// The virtual-key code of an X keysym, 0 when the program has no name for the key.
int virtualKeyForKeysym(unsigned long keysym);

}  // namespace quorvin::x11
