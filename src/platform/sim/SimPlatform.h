#pragma once

#include <string>

#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimDialogs.h"
#include "platform/sim/SimEventLoop.h"
#include "platform/sim/SimHooks.h"
#include "platform/sim/SimSystem.h"

namespace quorvin::sim {

/// The whole simulated desktop in one place, for test fixtures and demos.
struct SimPlatform {
    /// desktopTellsInput: the desktop tells of the user's keys and the pointer's moves, so
    /// that the program's watchers of them rest while nothing changes (as on X11).
    explicit SimPlatform(const std::string& dataFolder, bool desktopTellsInput = false)
        : desktop(loop), dialogs(loop), system(dataFolder), hooks(desktop) {
        desktop.setTellsInput(desktopTellsInput);
    }

    SimEventLoop loop;
    SimDesktop desktop;
    SimDialogs dialogs;
    SimSystem system;
    SimHooks hooks;
};

}  // namespace quorvin::sim
