#include "playback/Waiter.h"

#include <cmath>
#include <cstdio>

#include "core/base/ErrorLog.h"
#include "core/base/Failure.h"
#include "core/settings/Options.h"
#include "core/base/ProgramInfo.h"
#include "core/state/RunState.h"
#include "core/state/StatusLine.h"
#include "core/base/Text.h"
#include "platform/EventLoop.h"

namespace quorvin {

namespace {
constexpr const char* kWindows95 = "Microsoft Windows 95";
// From now to the last second of the year 9999, with room to spare.
constexpr double kLongestWaitSeconds = 2.5e11;
}  // namespace

std::string Waiter::clockText(long long seconds) {
    if (seconds < 0) seconds = 0;
    seconds %= 86400;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buf;
}

void Waiter::wait(double seconds) {
    if (!(seconds > 0)) return;
    const auto deadline =
        loop_.tickCount() + static_cast<std::int64_t>(std::llround(seconds * 1000));
    while (!run_.stopFlag) {
        const auto left = deadline - loop_.tickCount();
        if (left <= 0) break;
        loop_.waitForEvent(static_cast<int>(left));
    }
}

void Waiter::showCountdown() {
    if (!options_.showCountdown()) return;
    status_.brief("Remaining until next step: " +
                  clockText(static_cast<long long>(run_.nextStepTime - loop_.currentTime())));
}

void Waiter::longWait(double delay, bool sleeps) {
    const double seconds = text::roundHalfEven(delay);
    // The clock counts to the end of the year 9999 and no further.
    if (!(seconds <= kLongestWaitSeconds)) throw Failure(Failure::kOverflow, "Overflow");
    run_.nextStepTime = loop_.currentTime() + static_cast<std::time_t>(seconds);
    do {
        showCountdown();
        if (sleeps) {
            wait(1.0);
        } else {
            // The polling variant: serve events, then give the processor back for a moment
            // instead of spinning.
            loop_.processEvents();
            loop_.sleep(1);
        }
    } while (loop_.currentTime() < run_.nextStepTime && !run_.stopFlag);
}

void Waiter::pause(double delay) {
    try {
        // Only an RND value can make a delay negative; it waits nothing, like 0.
        if (!(delay > 0)) return;
        const bool windows95 = info_.versionName == kWindows95;
        if (delay <= 1) {
            if (!windows95) {
                if (options_.showCountdown()) status_.brief("Remaining until next step: <1 second");
                wait(delay);
                return;
            }
            // No events are served by this short wait, as on that system.
            const auto end = loop_.tickCount() + static_cast<std::int64_t>(delay * 1000);
            while (loop_.tickCount() < end && !run_.stopFlag) loop_.sleep(1);
            return;
        }
        longWait(delay, !windows95);
    } catch (const std::exception& e) {
        log_.logCurrent(e, "Pause", 1);
    }
}

}  // namespace quorvin
