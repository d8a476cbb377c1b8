#pragma once

#include <Qt>

namespace quorvin::controls {

/// The one mapping from Qt's keys to the program's virtual-key codes: Space, the arrows,
/// Return and the keypad's Enter, Escape and Tab; letters and digits have the same code in
/// both; any other key keeps Qt's code, which no virtual-key code equals.
int virtualKeyOf(int qtKey);
/// A mouse button as the program numbers them: 1 left, 2 right, 4 middle, 0 any other.
int mouseButtonOf(Qt::MouseButton button);

}  // namespace quorvin::controls
