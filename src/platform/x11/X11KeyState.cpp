#include "platform/x11/X11KeyState.h"

#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <string_view>

#include "platform/x11/KeyGrabEvents.h"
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
    // From 2.1 on, raw events come whoever grabs the keyboard (a menu, another program), so
    // a key is followed to its release whatever happens meanwhile.
    int major = 2, minor = 2;
    if (XIQueryVersion(display_, &major, &minor) != Success) {
        xiOpcode_ = -1;
        return;
    }
    findXtestKeyboard();
    selectEvents();
}

void X11KeyState::selectEvents() {
    unsigned char masters[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(masters, XI_RawKeyPress);
    XISetMask(masters, XI_RawKeyRelease);
    if (motion_) XISetMask(masters, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, sizeof masters, masters};
    XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
    XFlush(display_);
}

void X11KeyState::take(const std::vector<unsigned>& keycodes) {
    if (!listening()) return;
    for (unsigned code : std::vector<unsigned>(taken_)) {
        if (std::find(keycodes.begin(), keycodes.end(), code) != keycodes.end()) continue;
        taken_.erase(std::remove(taken_.begin(), taken_.end(), code), taken_.end());
        if (std::find(grabbed_.begin(), grabbed_.end(), code) != grabbed_.end()) ungrab(code);
    }
    for (unsigned code : keycodes) {
        if (code == 0 || code >= 256 || isTaken(code)) continue;
        taken_.push_back(code);
        // A key the program holds down itself stays with the focus until it lets go of it.
        if (!ownDown_[code]) grab(code);
    }
    XFlush(display_);
}

bool X11KeyState::isTaken(unsigned keycode) const {
    return std::find(taken_.begin(), taken_.end(), keycode) != taken_.end();
}

bool X11KeyState::grab(unsigned keycode) {
    if (!grabKeycode(keycode)) return false;
    grabbed_.push_back(keycode);
    return true;
}

void X11KeyState::retake(unsigned keycode) {
    if (std::find(grabbed_.begin(), grabbed_.end(), keycode) != grabbed_.end()) {
        grabKeycode(keycode);
    }
}

bool X11KeyState::grabKeycode(unsigned keycode) {
    // The key events the grab brings go to the hot keys, which pass over this key's.
    KeyGrabEvents events;
    XIGrabModifiers any{static_cast<int>(XIAnyModifier), 0};
    // Asynchronous: nothing is frozen while the key is down, whatever this program does.
    const int failed = XIGrabKeycode(display_, XIAllMasterDevices, static_cast<int>(keycode),
                                     DefaultRootWindow(display_), XIGrabModeAsync, XIGrabModeAsync,
                                     False, &events.mask, 1, &any);
    return failed == 0 && any.status == 0;
}

void X11KeyState::ungrab(unsigned keycode) {
    XIGrabModifiers any{static_cast<int>(XIAnyModifier), 0};
    XIUngrabKeycode(display_, XIAllMasterDevices, static_cast<int>(keycode),
                    DefaultRootWindow(display_), 1, &any);
    grabbed_.erase(std::remove(grabbed_.begin(), grabbed_.end(), keycode), grabbed_.end());
    // The ungrab of any modifiers lets go of every grab of the key the program has.
    if (grabsLost_) grabsLost_(keycode);
}

void X11KeyState::listenToMotion(bool on) {
    if (on == motion_) return;
    motion_ = on;
    if (listening()) selectEvents();
}

void X11KeyState::findXtestKeyboard() {
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
    for (int i = 0; i < count; ++i) {
        const std::string_view name = devices[i].name ? devices[i].name : "";
        if (devices[i].use == XISlaveKeyboard && name.find("XTEST") != std::string_view::npos) {
            xtestKeyboard_ = devices[i].deviceid;
            masterKeyboard_ = devices[i].attachment;
            break;
        }
    }
    if (devices) XIFreeDeviceInfo(devices);
}

void X11KeyState::sent(unsigned keycode, bool press) {
    if (!listening() || keycode >= ownDown_.size()) return;
    // The server makes no event for letting go of a key that is not down.
    if (!press && !ownDown_[keycode]) return;
    if (isTaken(keycode)) {
        // The program's own press of a taken key goes to the focus; the grab comes back
        // before the release, which no passive grab takes.
        const bool grabbed = std::find(grabbed_.begin(), grabbed_.end(), keycode) != grabbed_.end();
        if (press && grabbed) ungrab(keycode);
        if (!press && !grabbed) grab(keycode);
    }
    // A taken key pressed by the user keeps the keyboard grabbed for this program until it
    // is let go of, even once given back: the keys the program sends meanwhile (Shift let
    // go of as a stopped run ends) would come back to it, not to the window with the focus.
    // The grab ends first; the taken key's release then goes to the focus, which had no
    // press of it.
    if (activeGrabKey_ != 0 && masterKeyboard_ > 0) {
        XIUngrabDevice(display_, masterKeyboard_, CurrentTime);
        activeGrabKey_ = 0;
    }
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
    } else if ((type == XI_KeyPress || type == XI_KeyRelease) && grabbedKeys_) {
        // Only a grab brings these: the root window's selection asks for raw events alone.
        const auto* key = static_cast<const XIDeviceEvent*>(e.xcookie.data);
        grabbedKeys_(static_cast<unsigned>(key->detail), static_cast<unsigned>(key->mods.effective),
                     type == XI_KeyPress, (key->flags & XIKeyRepeat) != 0);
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
    // The press of a grabbed key makes the grab active, until that key's release.
    if (press && std::find(grabbed_.begin(), grabbed_.end(), keycode) != grabbed_.end()) {
        activeGrabKey_ = keycode;
    } else if (!press && keycode == activeGrabKey_) {
        activeGrabKey_ = 0;
    }
    if (!press && releases_) releases_(keycode);
    // A key the program holds down repeats on its own; that is not the user pressing it.
    if (repeat && keycode < ownDown_.size() && ownDown_[keycode]) return;
    const KeySym sym = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(keycode), 0, 0);
    const int vk = virtualKeyForKeysym(sym);
    if (vk <= 0 || vk >= 256) return;
    down_[static_cast<std::size_t>(vk)] = press;
    // A key held down that repeats is not pressed again.
    if (press && !repeat) pressedSince_[static_cast<std::size_t>(vk)] = true;
    if (changes_) changes_({InputChange::Key, vk});
}

}  // namespace quorvin::x11
