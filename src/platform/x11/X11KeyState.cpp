#include "platform/x11/X11KeyState.h"

#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <string_view>

#include "platform/x11/X11Keys.h"

namespace quorvin::x11 {

namespace {

// Own keys that are read back in one go at the latest: a long text is not held in memory
// twice, and a query after it does not have a whole text to match.
constexpr std::size_t kMostUnread = 4096;

}  // namespace

X11KeyState::X11KeyState(Display* display) : display_(display) {
    int event = 0, error = 0;
    if (!XQueryExtension(display_, "XInputExtension", &xiOpcode_, &event, &error)) {
        xiOpcode_ = -1;
        return;
    }
    int major = 2, minor = 0;
    if (XIQueryVersion(display_, &major, &minor) != Success) {
        xiOpcode_ = -1;
        return;
    }
    xtestKeyboard_ = findXtestKeyboard();
    selectEvents();
}

void X11KeyState::selectEvents() {
    unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(mask, XI_RawKeyPress);
    XISetMask(mask, XI_RawKeyRelease);
    if (motion_) XISetMask(mask, XI_RawMotion);
    XIEventMask events{XIAllMasterDevices, sizeof mask, mask};
    XISelectEvents(display_, DefaultRootWindow(display_), &events, 1);
    XFlush(display_);
}

void X11KeyState::listenToMotion(bool on) {
    if (on == motion_) return;
    motion_ = on;
    if (listening()) selectEvents();
}

int X11KeyState::findXtestKeyboard() const {
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
    int found = -1;
    for (int i = 0; i < count; ++i) {
        const std::string_view name = devices[i].name ? devices[i].name : "";
        if (devices[i].use == XISlaveKeyboard && name.find("XTEST") != std::string_view::npos) {
            found = devices[i].deviceid;
            break;
        }
    }
    if (devices) XIFreeDeviceInfo(devices);
    return found;
}

void X11KeyState::sent(unsigned keycode, bool press) {
    if (!listening() || keycode >= ownDown_.size()) return;
    // The server makes no event for letting go of a key that is not down.
    if (!press && !ownDown_[keycode]) return;
    ownDown_[keycode] = press;
    sent_.push_back({keycode, press});
    if (sent_.size() >= kMostUnread) readEvents();
}

std::uint16_t X11KeyState::query(int virtualKey, unsigned keycode) {
    if (virtualKey <= 0 || virtualKey >= 256) return 0;
    if (listening()) {
        // The server makes the raw event of an XTest key while it handles the request, so
        // after a round trip every own key sent so far has come back, and what is still
        // waiting to be matched never will be.
        if (!sent_.empty()) XSync(display_, False);
        readEvents();
        sent_.clear();
    } else {
        char keys[32];
        XQueryKeymap(display_, keys);
        down_[virtualKey] = keycode && keycode < 256 && (keys[keycode / 8] & (1 << (keycode % 8)));
    }
    std::uint16_t state = down_[virtualKey] ? 0x8000 : 0;
    if (pressedSince_[virtualKey]) state |= 1;
    pressedSince_[virtualKey] = false;
    return state;
}

void X11KeyState::readEvents() {
    while (XPending(display_) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        if (e.xcookie.type != GenericEvent || e.xcookie.extension != xiOpcode_) {
            if (otherEvents_) otherEvents_(e);
            continue;
        }
        if (!XGetEventData(display_, &e.xcookie)) continue;
        const auto* raw = static_cast<const XIRawEvent*>(e.xcookie.data);
        if (e.xcookie.evtype == XI_RawMotion) {
            XFreeEventData(display_, &e.xcookie);
            if (changes_) changes_(InputChange::Pointer);
            continue;
        }
        handleRaw(raw->sourceid, static_cast<unsigned>(raw->detail),
                  e.xcookie.evtype == XI_RawKeyPress, (raw->flags & XIKeyRepeat) != 0);
        XFreeEventData(display_, &e.xcookie);
    }
}

bool X11KeyState::isOwn(int sourceDevice, unsigned keycode, bool press) {
    if (sent_.empty()) return false;
    if (xtestKeyboard_ >= 0 && sourceDevice != xtestKeyboard_) return false;
    // Own keys come back in the order they were sent; one that made no event is passed over.
    const auto match = std::find_if(sent_.begin(), sent_.end(), [&](const SentKey& k) {
        return k.keycode == keycode && k.press == press;
    });
    if (match == sent_.end()) return false;
    sent_.erase(sent_.begin(), match + 1);
    return true;
}

void X11KeyState::handleRaw(int sourceDevice, unsigned keycode, bool press, bool repeat) {
    if (isOwn(sourceDevice, keycode, press)) return;
    // A key the program holds down repeats on its own; that is not the user pressing it.
    if (repeat && keycode < ownDown_.size() && ownDown_[keycode]) return;
    const KeySym sym = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(keycode), 0, 0);
    const int vk = virtualKeyForKeysym(sym);
    if (vk <= 0 || vk >= 256) return;
    down_[static_cast<std::size_t>(vk)] = press;
    if (press) pressedSince_[static_cast<std::size_t>(vk)] = true;
    if (changes_) changes_(InputChange::Key);
}

}  // namespace quorvin::x11
