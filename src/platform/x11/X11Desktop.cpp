#include "platform/x11/X11Desktop.h"

#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/EventLoop.h"
#include "platform/VirtualKeys.h"

#include "platform/x11/X11Buttons.h"
#include "platform/x11/X11HeldRecord.h"
#include "platform/x11/X11KeyGrabs.h"
#include "platform/x11/X11KeyReaders.h"
#include "platform/x11/X11KeyState.h"
#include "platform/x11/X11Keymap.h"
#include "platform/x11/X11Keys.h"
#include "platform/x11/X11Windows.h"
#include "platform/x11/XSettings.h"

namespace quorvin {

std::unique_ptr<X11Desktop> X11Desktop::open(const char* displayName) {
    Display* display = XOpenDisplay(displayName);
    if (!display) return nullptr;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    int xkbOpcode = 0, xkbEvent = 0, xkbError = 0, xkbMajor = XkbMajorVersion,
        xkbMinor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &xkbOpcode, &xkbEvent, &xkbError, &xkbMajor, &xkbMinor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<X11Desktop>(new X11Desktop(display, xkbEvent));
}

X11Desktop::X11Desktop(Display* display, int xkbEventBase)
    : display_(display),
      windowsPtr_(std::make_unique<x11::X11Windows>(display)),
      windows_(*windowsPtr_),
      keyState_(std::make_unique<x11::X11KeyState>(display)),
      buttons_(std::make_unique<x11::X11Buttons>(display)),
      keyGrabs_(std::make_unique<x11::X11KeyGrabs>(display, *keyState_, keyState_->listening())),
      held_(std::make_unique<x11::X11HeldRecord>(display, x11::X11HeldRecord::defaultFolder())),
      keymap_(std::make_unique<x11::X11Keymap>(display, held_.get())),
      readers_(std::make_unique<x11::X11KeyReaders>(display)),
      xkbEventBase_(xkbEventBase) {
    keycodes_.fill(-1);
    // A spare key keeps its character until the keys typed with it have been read.
    keymap_->setBeforeRebinding([this] { awaitReaders(std::chrono::milliseconds(0)); });
    // A new layout (setxkbmap, another keyboard) is read again before the next typing.
    const unsigned long changes = XkbMapNotifyMask | XkbNewKeyboardNotifyMask;
    XkbSelectEvents(display_, XkbUseCoreKbd, changes, changes);
    keyState_->setOtherEvents([this](XEvent& e) { keymapChanged(e); });
}

X11Desktop::~X11Desktop() {
    if (inBurst_) endBurst();
    // However the program ends, the last text keeps its keys until it has been read.
    if (keymap_->hasBindings()) awaitReaders(x11::X11KeyReaders::kHold);
    keyGrabs_.reset();  // lets the hot keys go
    keymap_.reset();    // empties the spare keys
    readers_.reset();
    held_->releaseHeld(display_);
    XCloseDisplay(display_);
}

void X11Desktop::markSentKeys() {
    if (!sentSinceMark_) return;
    readers_->mark();
    sentSinceMark_ = false;
}

void X11Desktop::awaitReaders(std::chrono::milliseconds atLeast) {
    markSentKeys();
    readers_->waitUntilRead(atLeast);
}

void X11Desktop::setEventLoop(EventLoop& loop) {
    // A tenth of a second after the last burst, and every tenth from then on, looks whether
    // its keys have been read; bursts that follow sooner are asked about all at once.
    unbindTimer_ = loop.createTimer(100, [this] {
        if (inBurst_) return;
        markSentKeys();
        if (!keymap_->hasBindings() || readers_->haveRead(x11::X11KeyReaders::kHold)) {
            unbindTimer_->setEnabled(false);
            keymap_->unbindSpares();
        }
    });
    watch_ = loop.watchDescriptor(
        ConnectionNumber(display_), [this] { keyState_->pump(); },
        [this] {
            // Events that a reply's read brought along (a run asks where the pointer is at
            // every step) wait in Xlib's queue, not on the socket.
            if (XQLength(display_) > 0) keyState_->pump();
        });
    keyState_->setChanges([this](InputChange change) {
        for (const auto& listener : listeners_) listener(change);
    });
}

void X11Desktop::takeKey(int virtualKey, bool on) {
    if (virtualKey <= 0 || virtualKey >= static_cast<int>(takes_.size())) return;
    int& count = takes_[static_cast<std::size_t>(virtualKey)];
    count = std::max(0, count + (on ? 1 : -1));
    takeKeys();
}

void X11Desktop::takeKeys() {
    std::vector<unsigned> codes;
    for (int key = 1; key < static_cast<int>(takes_.size()); ++key) {
        if (takes_[static_cast<std::size_t>(key)] <= 0) continue;
        if (const int code = keycode(key)) codes.push_back(static_cast<unsigned>(code));
    }
    keyState_->take(codes);
}

KeyGrabs* X11Desktop::keyGrabs() {
    return keyGrabs_.get();
}

void X11Desktop::tellPointerMoves(bool on) {
    keyState_->listenToMotion(on);
}

bool X11Desktop::addInputListener(std::function<void(InputChange)> listener) {
    if (!watch_ || !keyState_->listening()) return false;
    listeners_.push_back(std::move(listener));
    return true;
}

void X11Desktop::keymapChanged(XEvent& e) {
    if (e.type == MappingNotify && e.xmapping.request == MappingPointer) {
        buttons_->mappingChanged();
        return;
    }
    if (e.type == MappingNotify) {
        XRefreshKeyboardMapping(&e.xmapping);
    } else if (e.type == xkbEventBase_) {
        const auto& xkb = reinterpret_cast<const XkbAnyEvent&>(e);
        if (xkb.xkb_type != XkbMapNotify && xkb.xkb_type != XkbNewKeyboardNotify) return;
        if (xkb.xkb_type == XkbMapNotify) {
            XkbRefreshKeyboardMapping(reinterpret_cast<XkbMapNotifyEvent*>(&e));
        }
    } else {
        return;
    }
    keymap_->invalidate();
    keycodes_.fill(-1);
    keyGrabs_->keymapChanged();
    // A taken key may have moved to another keycode: taken again at its next query.
    takenStale_ = !keyState_->taken().empty();
}

std::uint16_t X11Desktop::asyncKeyState(int virtualKey) {
    if (takenStale_) {
        takenStale_ = false;
        takeKeys();
    }
    return keyState_->query(virtualKey, static_cast<unsigned>(keycode(virtualKey)));
}

Point X11Desktop::cursorPos() {
    return queryPointer().first;
}

std::pair<Point, unsigned> X11Desktop::queryPointer() {
    Window root = None, child = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y,
                  &mask);
    return {{rootX, rootY}, mask};
}

void X11Desktop::setCursorPos(Point p) {
    const Size s = screenSize();
    XTestFakeMotionEvent(display_, DefaultScreen(display_), std::clamp(p.x, 0, s.width - 1),
                         std::clamp(p.y, 0, s.height - 1), CurrentTime);
    // No round trip: the server handles requests in order, so the next read of the position
    // (itself a round trip) sees this move.
    XFlush(display_);
}

void X11Desktop::mouseEvent(unsigned flags, int x, int y) {
    if (flags & MouseFlag::Move) {
        if (flags & MouseFlag::AbsoluteMove) {
            const Size s = screenSize();
            XTestFakeMotionEvent(display_, DefaultScreen(display_),
                                 static_cast<int>(std::lround(x * (s.width / 65535.0))),
                                 static_cast<int>(std::lround(y * (s.height / 65535.0))),
                                 CurrentTime);
        } else {
            XTestFakeRelativeMotionEvent(display_, x, y, CurrentTime);
        }
    }
    if (flags & MouseFlag::LeftDown) sendButton(1, true);
    if (flags & MouseFlag::LeftUp) sendButton(1, false);
    if (flags & MouseFlag::RightDown) sendButton(3, true);
    if (flags & MouseFlag::RightUp) sendButton(3, false);
    XFlush(display_);
    held_->flushed();
}

void X11Desktop::sendButton(unsigned button, bool press) {
    // The record notes a press before it goes out and a release once it is out, so that a
    // crash between the two is undone at the next start.
    if (press) held_->pressButton(button);
    buttons_->send(button, press);
    if (!press) held_->releaseButton(button);
}

int X11Desktop::keycode(int virtualKey) {
    if (virtualKey <= 0 || virtualKey >= 256) return 0;
    int& code = keycodes_[virtualKey];
    if (code < 0) {
        // Looked up once: the lookup walks the whole keyboard map.
        const unsigned long sym = x11::keysymForVirtualKey(virtualKey);
        code = sym ? XKeysymToKeycode(display_, sym) : 0;
    }
    return code;
}

void X11Desktop::sendKey(unsigned code, bool press) {
    sentSinceMark_ = true;
    keyState_->sent(code, press);
    if (press) held_->pressKey(code);
    // Held in Xlib's buffer: a text goes out in a few writes, not one per key.
    XTestFakeKeyEvent(display_, code, press ? True : False, CurrentTime);
    if (!press) held_->releaseKey(code);
}

void X11Desktop::keyEvent(int virtualKey, bool up) {
    const int code = keycode(virtualKey);
    if (code == 0) return;  // no key of this keyboard makes it
    sendKey(static_cast<unsigned>(code), !up);
    // "%l" in a text: the letters after it come out as written, whatever CAPS LOCK says now.
    if (up && inBurst_ && virtualKey == vk::Capital) keymap_->readLocks();
}

void X11Desktop::prepareTyping(std::u32string_view characters) {
    if (unbindTimer_) unbindTimer_->setEnabled(false);
    keyState_->pump();  // a layout changed since is read again
    keymap_->prepare(characters);
    keyState_->pump();  // the notices of the program's own bindings
    burst_.assign(characters);
    typed_ = 0;
    inBurst_ = true;
    typingGroup_ = keymap_->userGroup();
}

void X11Desktop::typeCharacter(char32_t c) {
    if (!inBurst_) prepareTyping(std::u32string(1, c));
    auto key = keymap_->choose(c);
    if (!key && x11::keysymForCodePoint(c) && typed_ < burst_.size() && keymap_->hasSpareKeys()) {
        // More characters that no key makes than spare keys: the spare keys are bound to the
        // characters still to come once the keys typed so far have been read.
        keymap_->bindNext(std::u32string_view(burst_).substr(typed_));
        keyState_->pump();
        key = keymap_->choose(c);
    }
    ++typed_;
    if (!key) return;
    if (key->group != typingGroup_) {
        XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(key->group));
        typingGroup_ = key->group;
    }
    if (key->shift) sendKey(keymap_->shiftKeycode(), true);
    if (key->levelThree) sendKey(keymap_->levelThreeKeycode(), true);
    sendKey(key->keycode, true);
    sendKey(key->keycode, false);
    if (key->levelThree) sendKey(keymap_->levelThreeKeycode(), false);
    if (key->shift) sendKey(keymap_->shiftKeycode(), false);
}

void X11Desktop::endBurst() {
    inBurst_ = false;
    burst_.clear();
    if (typingGroup_ != keymap_->userGroup()) {
        XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(keymap_->userGroup()));
    }
    if (unbindTimer_ && keymap_->hasBindings()) unbindTimer_->setEnabled(true);
}

void X11Desktop::flush() {
    if (inBurst_) endBurst();
    XFlush(display_);
    held_->flushed();
}

Size X11Desktop::screenSize() {
    const int screen = DefaultScreen(display_);
    return {DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

int X11Desktop::doubleClickTime() {
    return x11::xsettingsInt(display_, DefaultScreen(display_), "Net/DoubleClickTime")
        .value_or(500);
}

WindowId X11Desktop::findWindow(const std::string& caption) {
    for (Window w : windows_.topLevels()) {
        if (windows_.caption(w) == caption) return w;
    }
    return 0;
}

WindowId X11Desktop::foregroundWindow() {
    return windows_.active();
}

bool X11Desktop::setForegroundWindow(WindowId w) {
    if (!windows_.exists(w)) return false;
    windows_.activate(w);
    return true;
}

void X11Desktop::showWindow(WindowId w, ShowCommand command) {
    if (!windows_.exists(w)) return;
    switch (command) {
        case ShowCommand::Minimize:
            windows_.iconify(w);
            break;
        case ShowCommand::Maximize:
            if (windows_.iconic(w)) windows_.activate(w);
            windows_.setMaximized(w, true);
            break;
        case ShowCommand::Restore:
            if (windows_.iconic(w))
                windows_.activate(w);
            else
                windows_.setMaximized(w, false);
            break;
    }
}

void X11Desktop::moveWindowToBottom(WindowId w, Rect frame) {
    if (windows_.exists(w)) windows_.moveResizeToBottom(w, frame);
}

void X11Desktop::closeWindow(WindowId w) {
    if (windows_.exists(w)) windows_.close(w);
}

std::optional<Rect> X11Desktop::windowRect(WindowId w) {
    Rect frame;
    if (!windows_.frameRect(w, frame)) return std::nullopt;
    return frame;
}

WindowId X11Desktop::windowFromPoint(Point p) {
    for (Window w : windows_.topLevels()) {
        Rect r;
        if (windows_.iconic(w) || !windows_.frameRect(w, r)) continue;
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return w;
    }
    return 0;
}

std::string X11Desktop::windowText(WindowId w) {
    return windows_.caption(w);
}

}  // namespace quorvin
