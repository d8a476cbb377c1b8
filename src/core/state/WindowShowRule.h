#pragma once

#include "core/state/WindowState.h"

namespace quorvin {

class ControlsState;

/// The window became minimised, maximised or normal by the user's or the system's doing:
/// minimised, the controls come back and with "Keep on top" it leaves the topmost band;
/// normal again with it, it goes back into the band.
void followWindowShow(WindowState& window, ControlsState& controls, WindowShow now, bool keepOnTop);

}  // namespace quorvin
