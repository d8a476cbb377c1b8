#include "platform/x11/X11KeyGrabs.h"

#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include "platform/x11/KeyGrabEvents.h"
#include "platform/x11/X11KeyState.h"
#include "platform/x11/X11Keys.h"
#include "platform/x11/XErrorTrap.h"

namespace quorvin::x11 {

X11KeyGrabs::X11KeyGrabs(Display* display, X11KeyState& keys, bool listening)
    : display_(display), keys_(keys), listening_(listening) {
    if (!listening_) return;
    readModifierMap();
    keys.setGrabbedKeys([this](unsigned keycode, unsigned modifiers, bool press, bool repeat) {
        keyEvent(keycode, modifiers, press, repeat);
    });
    keys.setReleases([this](unsigned keycode) { released(keycode); });
    keys.setGrabsLost([this](unsigned keycode) { grabAgain(keycode); });
}

X11KeyGrabs::~X11KeyGrabs() {
    keys_.setGrabbedKeys(nullptr);
    keys_.setReleases(nullptr);
    keys_.setGrabsLost(nullptr);
    for (const auto& [id, entry] : entries_) release(entry.grab);
    if (!entries_.empty()) XFlush(display_);
}

void X11KeyGrabs::readModifierMap() {
    alt_ = super_ = numLock_ = scrollLock_ = 0;
    XModifierKeymap* map = XGetModifierMapping(display_);
    if (!map) return;
    for (int mod = 0; mod < 8; ++mod) {
        const unsigned bit = 1u << mod;
        for (int i = 0; i < map->max_keypermod; ++i) {
            const KeyCode code = map->modifiermap[mod * map->max_keypermod + i];
            if (code == 0) continue;
            // The key's first two levels: a layout may put Meta or Hyper on Alt's or Super's.
            for (int level = 0; level < 2; ++level) {
                const KeySym sym = XkbKeycodeToKeysym(display_, code, 0, level);
                if (sym == XK_Num_Lock) numLock_ |= bit;
                if (sym == XK_Scroll_Lock) scrollLock_ |= bit;
                if ((sym == XK_Alt_L || sym == XK_Alt_R) && !alt_) alt_ = bit;
                if ((sym == XK_Super_L || sym == XK_Super_R) && !super_) super_ = bit;
            }
        }
    }
    XFreeModifiermap(map);
    if (!alt_) alt_ = Mod1Mask;
    if (!super_) super_ = Mod4Mask;
}

unsigned X11KeyGrabs::modifiersOf(const KeyCombo& combo) const {
    return (combo.ctrl ? ControlMask : 0u) | (combo.shift ? ShiftMask : 0u) |
           (combo.alt ? alt_ : 0u) | (combo.super ? super_ : 0u);
}

X11KeyGrabs::Grab X11KeyGrabs::grabFor(const KeyCombo& combo) const {
    Grab grab;
    const unsigned long sym = keysymForVirtualKey(combo.key);
    grab.keycode = sym ? XKeysymToKeycode(display_, sym) : 0;
    if (grab.keycode == 0) return grab;
    const unsigned modifiers = modifiersOf(combo);
    // The combination's modifiers with every subset of the lock modifiers: the grab holds
    // whatever the locks say. A lock on a modifier the combination needs is no lock here.
    grab.masks = {modifiers};
    for (unsigned lock : {static_cast<unsigned>(LockMask), numLock_, scrollLock_}) {
        lock &= ~modifiers;
        if (lock == 0) continue;
        const std::size_t count = grab.masks.size();
        for (std::size_t i = 0; i < count; ++i) {
            if ((grab.masks[i] | lock) != grab.masks[i]) grab.masks.push_back(grab.masks[i] | lock);
        }
    }
    return grab;
}

namespace {

std::vector<XIGrabModifiers> grabModifiers(const std::vector<unsigned>& masks) {
    std::vector<XIGrabModifiers> out;
    for (unsigned mask : masks) out.push_back({static_cast<int>(mask), 0});
    return out;
}

}  // namespace

bool X11KeyGrabs::take(const Grab& grab) {
    const Window root = DefaultRootWindow(display_);
    const int keycode = static_cast<int>(grab.keycode);
    // Most programs grab their hot keys with core grabs, which an XInput2 grab does not
    // meet: a core grab of every mask, let go of at once, finds theirs (BadAccess).
    const bool coreFree = withoutError(display_, [&] {
        for (unsigned mask : grab.masks) {
            XGrabKey(display_, keycode, mask, root, False, GrabModeAsync, GrabModeAsync);
        }
    });
    for (unsigned mask : grab.masks) XUngrabKey(display_, keycode, mask, root);
    if (!coreFree) return false;
    KeyGrabEvents events;
    auto modifiers = grabModifiers(grab.masks);
    // Asynchronous: nothing is frozen while the key is down, whatever this program does.
    const int failed =
        XIGrabKeycode(display_, XIAllMasterDevices, keycode, root, XIGrabModeAsync, XIGrabModeAsync,
                      False, &events.mask, static_cast<int>(modifiers.size()), modifiers.data());
    if (failed == 0) return true;
    // Another client's XInput2 grab holds some of the masks: those grabbed go again.
    release(grab);
    return false;
}

void X11KeyGrabs::release(const Grab& grab) {
    if (grab.keycode == 0) return;
    auto modifiers = grabModifiers(grab.masks);
    XIUngrabKeycode(display_, XIAllMasterDevices, static_cast<int>(grab.keycode),
                    DefaultRootWindow(display_), static_cast<int>(modifiers.size()),
                    modifiers.data());
    // A key the program takes (the stop key) loses its grab for these modifiers with them.
    keys_.retake(grab.keycode);
}

void X11KeyGrabs::grabAgain(unsigned keycode) {
    for (auto& [id, entry] : entries_) {
        if (entry.grab.keycode == keycode && !take(entry.grab)) entry.grab = Grab{};
    }
}

GrabResult X11KeyGrabs::grab(int id, const KeyCombo& combo) {
    ungrab(id);
    if (!listening_) return GrabResult::Unsupported;
    // The program's own grab of the combination under another id moves to this one.
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second.combo == combo) {
            ungrab(it->first);
            break;
        }
    }
    Entry entry{combo, grabFor(combo), modifiersOf(combo)};
    if (entry.grab.keycode == 0) return GrabResult::Unsupported;  // no key makes it here
    const bool grabbed = take(entry.grab);
    XFlush(display_);  // what was let go of goes at once
    if (!grabbed) return GrabResult::Taken;
    entries_[id] = std::move(entry);
    return GrabResult::Grabbed;
}

void X11KeyGrabs::ungrab(int id) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return;
    release(it->second.grab);
    entries_.erase(it);
    XFlush(display_);
}

void X11KeyGrabs::keymapChanged() {
    if (entries_.empty()) return;
    readModifierMap();
    for (auto& [id, entry] : entries_) {
        Grab now = grabFor(entry.combo);
        entry.modifiers = modifiersOf(entry.combo);
        if (now == entry.grab) continue;
        release(entry.grab);
        entry.down = false;
        entry.grab = now.keycode != 0 && take(now) ? now : Grab{};
    }
    XFlush(display_);
}

void X11KeyGrabs::keyEvent(unsigned keycode, unsigned modifiers, bool press, bool repeat) {
    // A key held down repeats: that is not a press. The release ends the press whatever
    // modifiers are let go of before it.
    if (repeat) return;
    if (!press) {
        released(keycode);
        return;
    }
    const unsigned locks = LockMask | numLock_ | scrollLock_;
    for (auto& [id, entry] : entries_) {
        if (entry.grab.keycode != keycode || entry.grab.keycode == 0 || entry.down) continue;
        if ((modifiers & 0xFFu & ~(locks & ~entry.modifiers)) != entry.modifiers) continue;
        entry.down = true;
        keys_.grabActivated(keycode);
        if (listener_) listener_(id, true);
        return;
    }
}

void X11KeyGrabs::released(unsigned keycode) {
    // The grab's release and the raw one both come while the grab lasts: the first tells.
    for (auto& [id, entry] : entries_) {
        if (entry.grab.keycode != keycode || !entry.down) continue;
        entry.down = false;
        if (listener_) listener_(id, false);
        return;
    }
}

}  // namespace quorvin::x11
