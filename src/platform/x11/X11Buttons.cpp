#include "platform/x11/X11Buttons.h"

#include <X11/Xlib.h>

#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <string_view>
#include <thread>

namespace quorvin::x11 {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// A window manager answers within this on an idle machine; a release not handled by then is
// looked at more closely (another mouse may hold the button).
constexpr auto kQuickAnswer = milliseconds(20);
// A pointer frozen for longer is taken as held by a client that never lets it go.
constexpr auto kLongestFreeze = milliseconds(3000);

unsigned maskOf(unsigned button) {
    return button >= 1 && button <= 5 ? Button1Mask << (button - 1) : 0;
}

}  // namespace

X11Buttons::X11Buttons(Display* display) : display_(display) {}

bool X11Buttons::send(unsigned button, bool press) {
    unsigned mask = maskOf(logicalOf(button));
    XTestFakeButtonEvent(display_, button, press ? True : False, CurrentTime);
    // The pointer's button changes once the server has handled the event: at once, or when
    // the pointer is let go. A press always changes it (it is down after a press from any
    // mouse); a release leaves it down while another mouse holds the button.
    const auto start = Clock::now();
    bool lookedAgain = false;
    for (int polls = 0;; ++polls) {
        if (mask == 0) return true;  // disabled, or a button the core pointer does not show
        if (((pointerState() & mask) != 0) == press) return true;
        const auto waited = Clock::now() - start;
        if (!lookedAgain && waited >= kQuickAnswer) {
            // The mapping may have changed since it was read (its notice not yet handled).
            lookedAgain = true;
            mappingChanged();
            mask = maskOf(logicalOf(button));
            if (!press && heldElsewhere(button)) return true;
            continue;
        }
        if (waited >= kLongestFreeze) return false;
        // A few quick looks, then at a pace that leaves the server to the window manager.
        if (polls < 10) continue;
        std::this_thread::sleep_for(waited < kQuickAnswer ? microseconds(200) : microseconds(1000));
    }
}

void X11Buttons::mappingChanged() {
    mapped_ = 0;
}

unsigned X11Buttons::logicalOf(unsigned button) {
    if (mapped_ == 0)
        mapped_ = XGetPointerMapping(display_, map_.data(), static_cast<int>(map_.size()));
    return button >= 1 && static_cast<int>(button) <= mapped_ ? map_[button - 1] : 0;
}

unsigned X11Buttons::pointerState() {
    Window root = None, child = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y,
                  &mask);
    return mask;
}

bool X11Buttons::heldElsewhere(unsigned button) {
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
    bool held = false;
    for (int i = 0; i < count && !held; ++i) {
        const XIDeviceInfo& d = devices[i];
        const std::string_view name = d.name ? d.name : "";
        if (d.use != XISlavePointer || name.find("XTEST") != std::string_view::npos) continue;
        for (int c = 0; c < d.num_classes; ++c) {
            if (d.classes[c]->type != XIButtonClass) continue;
            const auto* b = reinterpret_cast<const XIButtonClassInfo*>(d.classes[c]);
            held = held || (static_cast<int>(button) < b->state.mask_len * 8 &&
                            XIMaskIsSet(b->state.mask, button));
        }
    }
    if (devices) XIFreeDeviceInfo(devices);
    return held;
}

}  // namespace quorvin::x11
