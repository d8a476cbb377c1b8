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
    explicit SimPlatform(const std::string& dataFolder)
        : desktop(loop), dialogs(loop), system(dataFolder), hooks(desktop) {}

    SimEventLoop loop;
    SimDesktop desktop;
    SimDialogs dialogs;
    SimSystem system;
    SimHooks hooks;
};

}  // namespace quorvin::sim
