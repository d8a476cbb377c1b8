#include "platform/sim/SimDesktop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/VirtualKeys.h"
#include "platform/sim/SimEventLoop.h"

namespace quorvin::sim {

SimDesktop::SimDesktop(SimEventLoop& loop, Size screen) : loop_(loop), screen_(screen) {}

void SimDesktop::require(Capability capability, const char* what) const {
    if (!capabilities_.has(capability)) {
        throw std::logic_error(std::string("asked a desktop that lacks it: ") + what);
    }
}

void SimDesktop::record(std::string what) {
    trace_.push_back({loop_.tickCount(), std::move(what)});
}

std::vector<std::string> SimDesktop::traceLines() const {
    std::vector<std::string> out;
    for (const auto& e : trace_) out.push_back(std::to_string(e.time) + " " + e.what);
    return out;
}

Point SimDesktop::clamp(Point p) const {
    return {std::clamp(p.x, 0, screen_.width - 1), std::clamp(p.y, 0, screen_.height - 1)};
}

void SimDesktop::setCursorPos(Point p) {
    cursor_ = clamp(p);
    record("setcursor " + std::to_string(p.x) + "," + std::to_string(p.y));
    tell(InputChange::Pointer);
}

bool SimDesktop::addInputListener(std::function<void(InputChange)> listener) {
    if (!tellsInput_) return false;
    listeners_.push_back(std::move(listener));
    return true;
}

void SimDesktop::tell(InputChange change) {
    if (change.kind == InputChange::Pointer && !pointerMovesTold_) return;
    for (const auto& listener : listeners_) listener(change);
}

void SimDesktop::userMovePointer(Point p) {
    cursor_ = clamp(p);
    tell(InputChange::Pointer);
}

void SimDesktop::mouseEvent(unsigned flags, int x, int y) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%X", flags);
    record(std::string("mouse ") + hex + " " + std::to_string(x) + "," + std::to_string(y));
    if (flags & MouseFlag::Move) {
        if (flags & MouseFlag::AbsoluteMove) {
            // Normalised 0..65535 across the screen, mapped back to the nearest pixel.
            cursor_ = clamp({static_cast<int>(std::lround(x * (screen_.width / 65535.0))),
                             static_cast<int>(std::lround(y * (screen_.height / 65535.0)))});
        } else {
            cursor_ = clamp({cursor_.x + x, cursor_.y + y});
        }
        tell(InputChange::Pointer);
    }
    if (flags & MouseFlag::LeftDown) leftDown_ = true;
    if (flags & MouseFlag::LeftUp) leftDown_ = false;
    if (flags & MouseFlag::RightDown) rightDown_ = true;
    if (flags & MouseFlag::RightUp) rightDown_ = false;
}

void SimDesktop::keyEvent(int virtualKey, bool up) {
    record("key " + std::to_string(virtualKey) + (up ? " up" : " down"));
    // The program's own keys are not the user's: the key state does not see them, as on the
    // x11 back end.
    if (up)
        programKeys_.erase(virtualKey);
    else
        programKeys_.insert(virtualKey);
}

namespace {

std::string codePoint(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

}  // namespace

void SimDesktop::typeCharacter(char32_t c) {
    const auto stroke = simKeystroke(layout_, c);
    if (!stroke) {
        require(Capability::KeymapChanges, "a key bound for a character");
        record("char " + codePoint(c));
        return;
    }
    if (stroke->altGr) keyEvent(kAltGrKey, false);
    if (stroke->shift) keyEvent(0x10, false);
    keyEvent(stroke->virtualKey, false);
    keyEvent(stroke->virtualKey, true);
    if (stroke->shift) keyEvent(0x10, true);
    if (stroke->altGr) keyEvent(kAltGrKey, true);
}

void SimDesktop::prepareTyping(std::u32string_view characters) {
    std::u32string missing;
    for (char32_t c : characters) {
        if (!simKeystroke(layout_, c) && missing.find(c) == std::u32string::npos) missing += c;
    }
    if (missing.empty()) return;
    require(Capability::KeymapChanges, "keys bound for characters");
    std::string what = "bind";
    for (char32_t c : missing) what += " " + codePoint(c);
    record(what);
}

void SimDesktop::takeKey(int virtualKey, bool on) {
    int& count = takes_[virtualKey];
    // An "off" without its "on" is the caller's fault; it must not hide another's take.
    if (!on && count == 0) throw std::logic_error("a key given back that was not taken");
    count += on ? 1 : -1;
}

std::set<int> SimDesktop::takenKeys() const {
    std::set<int> keys;
    for (const auto& [key, count] : takes_) {
        if (count > 0) keys.insert(key);
    }
    return keys;
}

bool SimDesktop::layoutTypes(char32_t c) {
    return simKeystroke(layout_, c).has_value();
}

std::uint16_t SimDesktop::asyncKeyState(int virtualKey) {
    require(Capability::GlobalKeyState, "the key state");
    std::uint16_t state = down_.count(virtualKey) ? 0x8000 : 0;
    if (pressedSince_.erase(virtualKey)) state |= 1;
    return state;
}

KeyGrabs* SimDesktop::keyGrabs() {
    require(Capability::HotKeyGrabs, "hot key grabs");
    return &keyGrabs_;
}

namespace {

// The modifier keys, either side.
constexpr int kCtrls[] = {vk::Control, 0xA2, 0xA3};
constexpr int kAlts[] = {vk::Menu, 0xA4, 0xA5};
constexpr int kShifts[] = {vk::Shift, 0xA0, 0xA1};
constexpr int kSupers[] = {vk::LWin, 0x5C};

}  // namespace

KeyCombo SimDesktop::comboOf(int virtualKey) const {
    const auto held = [&](const auto& keys) {
        return std::any_of(std::begin(keys), std::end(keys),
                           [&](int k) { return k != virtualKey && down_.count(k) > 0; });
    };
    return {virtualKey, held(kCtrls), held(kAlts), held(kShifts), held(kSupers)};
}

void SimDesktop::toFocus(int virtualKey, const char* what) {
    focusKeys_.push_back(std::to_string(virtualKey) + " " + what);
}

void SimDesktop::userKeyDown(int virtualKey) {
    if (!keyGrabs_.press(comboOf(virtualKey))) toFocus(virtualKey, "down");
    down_.insert(virtualKey);
    pressedSince_.insert(virtualKey);
    tell({InputChange::Key, virtualKey});
}

void SimDesktop::userKeyUp(int virtualKey) {
    if (!keyGrabs_.release(virtualKey)) toFocus(virtualKey, "up");
    down_.erase(virtualKey);
    tell({InputChange::Key, virtualKey});
}

void SimDesktop::userRepeatKey(int virtualKey) {
    if (down_.count(virtualKey) == 0) return;  // only a key held down repeats
    if (!keyGrabs_.repeat()) toFocus(virtualKey, "repeat");
    tell({InputChange::Key, virtualKey});
}

void SimDesktop::userPressCombo(const KeyCombo& combo) {
    if (combo.ctrl) userKeyDown(vk::Control);
    if (combo.alt) userKeyDown(vk::Menu);
    if (combo.shift) userKeyDown(vk::Shift);
    if (combo.super) userKeyDown(vk::LWin);
    userKeyDown(combo.key);
}

void SimDesktop::userReleaseCombo(const KeyCombo& combo) {
    userKeyUp(combo.key);
    if (combo.super) userKeyUp(vk::LWin);
    if (combo.shift) userKeyUp(vk::Shift);
    if (combo.alt) userKeyUp(vk::Menu);
    if (combo.ctrl) userKeyUp(vk::Control);
}

void SimDesktop::userTapKey(int virtualKey) {
    pressedSince_.insert(virtualKey);
    tell({InputChange::Key, virtualKey});
}

WindowId SimDesktop::addWindow(const std::string& caption, Rect rect) {
    SimWindow w;
    w.id = nextId_++;
    w.caption = caption;
    w.rect = w.normalRect = rect;
    windows_.insert(windows_.begin(), w);
    foreground_ = w.id;
    return w.id;
}

SimWindow* SimDesktop::find(WindowId w) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [w](const SimWindow& s) { return s.id == w; });
    return it == windows_.end() ? nullptr : &*it;
}

const SimWindow* SimDesktop::window(WindowId w) const {
    return const_cast<SimDesktop*>(this)->find(w);
}

WindowId SimDesktop::findWindow(const std::string& caption) {
    require(Capability::WindowsByTitle, "a window by its caption");
    for (const auto& w : windows_) {
        if (w.caption == caption) return w.id;
    }
    return 0;
}

bool SimDesktop::setForegroundWindow(WindowId w) {
    record("focus " + std::to_string(w));
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [w](const SimWindow& s) { return s.id == w; });
    if (it == windows_.end()) return false;
    std::rotate(windows_.begin(), it, it + 1);
    foreground_ = w;
    return true;
}

void SimDesktop::showWindow(WindowId w, ShowCommand command) {
    static const char* names[] = {"minimize", "maximize", "restore"};
    record(std::string(names[static_cast<int>(command)]) + " " + std::to_string(w));
    SimWindow* win = find(w);
    if (!win) return;
    switch (command) {
        case ShowCommand::Minimize:
            win->state = SimWindow::State::Minimized;
            if (foreground_ == w) foreground_ = 0;
            break;
        case ShowCommand::Maximize:
            if (win->state == SimWindow::State::Normal) win->normalRect = win->rect;
            win->state = SimWindow::State::Maximized;
            win->rect = {0, 0, screen_.width, screen_.height};
            break;
        case ShowCommand::Restore:
            win->state = SimWindow::State::Normal;
            win->rect = win->normalRect;
            break;
    }
}

void SimDesktop::moveWindowToBottom(WindowId w, Rect frame) {
    record("move " + std::to_string(w) + " " + std::to_string(frame.left) + "," +
           std::to_string(frame.top) + " " + std::to_string(frame.width()) + "x" +
           std::to_string(frame.height()));
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [w](const SimWindow& s) { return s.id == w; });
    if (it == windows_.end()) return;
    it->rect = it->normalRect = frame;
    it->state = SimWindow::State::Normal;
    std::rotate(it, it + 1, windows_.end());
}

void SimDesktop::closeWindow(WindowId w) {
    record("close " + std::to_string(w));
    std::erase_if(windows_, [w](const SimWindow& s) { return s.id == w; });
    if (foreground_ == w) foreground_ = windows_.empty() ? 0 : windows_.front().id;
}

std::optional<Rect> SimDesktop::windowRect(WindowId w) {
    const SimWindow* win = find(w);
    if (!win) return std::nullopt;
    return win->rect;
}

WindowId SimDesktop::windowFromPoint(Point p) {
    for (const auto& w : windows_) {
        if (w.state == SimWindow::State::Minimized) continue;
        if (p.x >= w.rect.left && p.x < w.rect.right && p.y >= w.rect.top && p.y < w.rect.bottom)
            return w.id;
    }
    return 0;
}

std::string SimDesktop::windowText(WindowId w) {
    const SimWindow* win = find(w);
    return win ? win->caption : std::string();
}

}  // namespace quorvin::sim
