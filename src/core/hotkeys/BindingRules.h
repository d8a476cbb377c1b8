#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/hotkeys/Binding.h"

namespace quorvin {

class Bindings;

/// Why the combination cannot be bound to a script, as the user reads it; empty when it can.
/// F10, F11 and F12 alone are the program's own hot keys ("F11 is Quorvin's own hot key."),
/// the stop key alone stops a run ("ESCAPE is the stop key."), and a combination is bound
/// once ("Ctrl+Alt+T is bound already."); the binding at `replacing`, when given, is the one
/// being changed and does not count.
std::string comboRefusal(const KeyCombo& combo, int stopKey, const Bindings& bindings,
                         std::optional<std::size_t> replacing = std::nullopt);

/// Why the binding cannot be made, its combination aside; empty when it can: it needs a
/// script, a path the settings file can hold, and at least one pass.
std::string bindingRefusal(const Binding& binding);

/// What the user is told of a grab of the combination: empty when it was grabbed.
std::string grabMessage(const KeyCombo& combo, GrabResult result);

}  // namespace quorvin
