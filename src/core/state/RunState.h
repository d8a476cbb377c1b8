#pragma once

#include <cstdint>
#include <ctime>

#include "core/keys/StopKeys.h"

namespace quorvin {

/// Program-wide state of runs, shared by playback, the timers and the close sequence.
struct RunState {
    bool stopFlag = false;                   ///< the current run is to end
    bool stoppedByKey = false;               ///< the stop key ended the last run (or recording)
    int windowsNotFound = 0;                 ///< window commands whose window was not there
    std::int16_t stopKey = kDefaultStopKey;  ///< virtual-key code of the stop key
    std::int16_t lastPointerX = 0, lastPointerY = 0;  ///< where the run last put the pointer
    bool firstRun = false;         ///< start-up set the first-run example to play
    std::time_t nextStepTime = 0;  ///< when the current long wait ends
};

}  // namespace quorvin
