#include "platform/x11/X11KeyState.h"

#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <string_view>

#include "platform/x11/X11Keys.h"
#include "platform/x11/XErrorTrap.h"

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
    findKeyboards();
    selectEvents();
}

void X11KeyState::selectEvents() {
    unsigned char masters[XIMaskLen(XI_LASTEVENT)] = {};
    unsigned char keyboards[XIMaskLen(XI_LASTEVENT)] = {};
    unsigned char hierarchy[XIMaskLen(XI_LASTEVENT)] = {};
    // Resting, the keys come from each keyboard of the user's: the masters' raw keys would
    // bring XTest's along.
    unsigned char* keys = resting_ ? keyboards : masters;
    XISetMask(keys, XI_RawKeyPress);
    XISetMask(keys, XI_RawKeyRelease);
    if (motion_) XISetMask(masters, XI_RawMotion);
    XISetMask(hierarchy, XI_HierarchyChanged);  // a keyboard plugged in is listened to
    for (int attempt = 0;; ++attempt) {
        std::vector<XIEventMask> masks{{XIAllMasterDevices, sizeof masters, masters},
                                       {XIAllDevices, sizeof hierarchy, hierarchy}};
        for (int device : keyboards_) masks.push_back({device, sizeof keyboards, keyboards});
        const auto select = [&] {
            XISelectEvents(display_, DefaultRootWindow(display_), masks.data(),
                           static_cast<int>(masks.size()));
        };
        if (keyboards_.empty()) {
            select();
            XFlush(display_);
            return;
        }
        if (withoutError(display_, select)) return;
        // A keyboard went away since they were looked up (its notice is on its way): the
        // server refused the whole selection. Looked up again, or, racing once more, none.
        if (attempt == 0) {
            findKeyboards();
        } else {
            keyboards_.clear();
        }
    }
}

void X11KeyState::findKeyboards() {
    keyboards_.clear();
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
    for (int i = 0; i < count; ++i) {
        const std::string_view name = devices[i].name ? devices[i].name : "";
        if (devices[i].use == XISlaveKeyboard && name.find("XTEST") == std::string_view::npos) {
            keyboards_.push_back(devices[i].deviceid);
        }
    }
    if (devices) XIFreeDeviceInfo(devices);
}

bool X11KeyState::rest(const std::vector<unsigned>& watchedKeycodes) {
    if (!listening() || xtestKeyboard_ < 0) return false;
    // The own keys sent so far come back first: at rest no key from XTest is the program's.
    if (!sent_.empty()) XSync(display_, False);
    readEvents();
    sent_.clear();
    for (unsigned code : std::vector<unsigned>(grabbed_)) {
        if (std::find(watchedKeycodes.begin(), watchedKeycodes.end(), code) ==
            watchedKeycodes.end()) {
            ungrab(code);
        }
    }
    for (unsigned code : watchedKeycodes) {
        if (std::find(grabbed_.begin(), grabbed_.end(), code) != grabbed_.end()) continue;
        if (!grab(code)) {
            listenToEveryKey();
            return false;
        }
    }
    if (!resting_) {
        resting_ = true;
        selectEvents();
    }
    return true;
}

void X11KeyState::listenToEveryKey() {
    if (resting_) {
        resting_ = false;
        selectEvents();  // every key heard again before the grabs go: none slips through
    }
    for (unsigned code : std::vector<unsigned>(grabbed_)) ungrab(code);
    // A grab that a held key made active ends too: the program's own keys go to the focus.
    if (xtestKeyboard_ >= 0) XIUngrabDevice(display_, xtestKeyboard_, CurrentTime);
}

bool X11KeyState::grab(unsigned keycode) {
    unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(mask, XI_KeyPress);
    XISetMask(mask, XI_KeyRelease);
    XIEventMask events{xtestKeyboard_, sizeof mask, mask};
    XIGrabModifiers any{static_cast<int>(XIAnyModifier), 0};
    const int failed = XIGrabKeycode(display_, xtestKeyboard_, static_cast<int>(keycode),
                                     DefaultRootWindow(display_), XIGrabModeAsync, XIGrabModeAsync,
                                     False, &events, 1, &any);
    if (failed != 0 || any.status != 0) return false;
    grabbed_.push_back(keycode);
    return true;
}

void X11KeyState::ungrab(unsigned keycode) {
    XIGrabModifiers any{static_cast<int>(XIAnyModifier), 0};
    XIUngrabKeycode(display_, xtestKeyboard_, static_cast<int>(keycode),
                    DefaultRootWindow(display_), 1, &any);
    grabbed_.erase(std::remove(grabbed_.begin(), grabbed_.end(), keycode), grabbed_.end());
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
        handleEvent(e);
        XFreeEventData(display_, &e.xcookie);
    }
}

void X11KeyState::handleEvent(XEvent& e) {
    const int type = e.xcookie.evtype;
    if (type == XI_RawMotion) {
        if (changes_) changes_(InputChange::Pointer);
    } else if (type == XI_RawKeyPress || type == XI_RawKeyRelease) {
        const auto* raw = static_cast<const XIRawEvent*>(e.xcookie.data);
        handleRaw(raw->sourceid, static_cast<unsigned>(raw->detail), type == XI_RawKeyPress,
                  (raw->flags & XIKeyRepeat) != 0);
    } else if (type == XI_KeyPress || type == XI_KeyRelease) {
        // A watched key from XTest, through the grab.
        const auto* key = static_cast<const XIDeviceEvent*>(e.xcookie.data);
        handleRaw(key->sourceid, static_cast<unsigned>(key->detail), type == XI_KeyPress,
                  (key->flags & XIKeyRepeat) != 0);
    } else if (type == XI_HierarchyChanged) {
        findKeyboards();
        selectEvents();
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
