#include "core/state/WindowShowRule.h"

#include "core/state/ControlsState.h"

namespace quorvin {

void followWindowShow(WindowState& window, ControlsState& controls, WindowShow now,
                      bool keepOnTop) {
    bool topmost = window.topmost();
    if (now == WindowShow::Minimized) {
        controls.enableMainControls(true, false);
        if (keepOnTop) topmost = false;
    } else if (now == WindowShow::Normal && keepOnTop) {
        topmost = true;
    }
    window.setTopmost(topmost);  // the window is redrawn in either case
}

}  // namespace quorvin
