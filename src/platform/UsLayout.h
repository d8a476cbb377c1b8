#pragma once

namespace quorvin {

/// The key that types a character on the US keyboard layout: the virtual-key code in the
/// low byte, the shift state (1 Shift) in the high byte; -1 for a character no key types.
int usLayoutKeyScan(char c);

}  // namespace quorvin
