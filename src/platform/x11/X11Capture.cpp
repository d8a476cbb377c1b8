#include "platform/x11/X11Capture.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/XKBproto.h>
#include <X11/extensions/record.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/Desktop.h"
#include "platform/Utf8.h"
#include "platform/x11/X11KeyTranslator.h"
#include "platform/x11/X11Keymap.h"
#include "platform/x11/X11Keys.h"
#include "platform/x11/X11MapRequest.h"
#include "platform/x11/XSettings.h"

namespace quorvin::x11 {

namespace {

constexpr int kDefaultDoubleClickTime = 500;
constexpr int kDefaultDoubleClickDistance = 4;
constexpr int kBusyWakeMs = 1, kRestingWakeMs = 10, kBusyPeriodMs = 250;

/// The program's button number of an X button: 1 left, 2 right, 4 middle; 0 for the wheel
/// and the side buttons, which make no step.
int buttonOf(int xButton) {
    switch (xButton) {
        case 1:
            return 1;
        case 2:
            return 4;
        case 3:
            return 2;
        default:
            return 0;
    }
}

bool isKey(const QvRawEvent& e) {
    return e.kind == QV_RAW_KEY_PRESS || e.kind == QV_RAW_KEY_RELEASE;
}

/// The character a keysym types, as UTF-8; empty for none or a control character.
std::string keysymCharacter(unsigned long sym) {
    const char32_t c = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(sym));
    return c == U'\t' || (c >= 0x20 && c != 0x7F) ? utf8::encode(c) : std::string();
}

/// Puts a key's text into the event, cut at a character's end if it does not fit.
void setText(QvRawEvent& e, const std::string& text) {
    std::size_t n = text.size();
    if (n >= sizeof e.text) {
        n = sizeof e.text - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    text.copy(e.text, n);
    e.text[n] = '\0';
}

void traceHandOver(std::FILE* trace, const QvRawEvent& e) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(trace, "%lld %d %d %d %d\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, e.kind, e.code,
                 e.x, e.y);
}

Display* openDisplay(const std::string& name) {
    return XOpenDisplay(name.empty() ? nullptr : name.c_str());
}

}  // namespace

/// One recording's connections, RECORD context and reading thread.
struct X11Capture::Session {
    X11Capture* owner = nullptr;
    Display* control = nullptr;  ///< the user-interface thread's: creates and ends the context
    Display* data = nullptr;     ///< the thread's: receives the recorded events
    Display* wake = nullptr;     ///< the thread's: its round trips flush the recorded data
    XRecordContext context = 0;
    /// What each key typed, in the whole keyboard state at its press; used by the thread.
    std::unique_ptr<X11KeyTranslator> keys;
    /// Without XKB on the server: each key's first level's code and character, by keycode.
    std::array<int, 256> virtualKeys{};
    std::array<std::string, 256> plainTexts;
    std::array<int, 2> stopPipe{-1, -1};
    std::atomic<bool> stop{false};
    std::thread thread;
    // A key release held back for one event: X repeats a held key as a release and a press
    // with the same time, which are dropped together.
    bool releaseHeld = false;
    QvRawEvent heldRelease{};
    int heldKeycode = 0;

    std::size_t taken = 0;  ///< events recorded so far
    int xkbOpcode = 0;      ///< the XKEYBOARD extension's requests, 0 without it
    bool keymapStale = false;

    void take(const xEvent& event);
    /// A request of another program that changes the keyboard map, in the byte order of that
    /// program (swapped: the other order than this machine's).
    void takeRequest(const unsigned char* request, std::size_t length, bool swapped);
    void takePress(QvRawEvent& e, int keycode);
    void flushHeldRelease();
};

void X11Capture::Session::takeRequest(const unsigned char* request, std::size_t length,
                                      bool swapped) {
    if (length < 4) return;  // no request is shorter
    if (request[0] == X_ChangeKeyboardMapping) {
        // Applied as it comes, in its place among the keys: the next key may be the one bound.
        const auto change = parseMapChange(request, length, swapped);
        if (!keys || !change) return;
        keys->remap(change->firstKeycode, change->count, change->perKey, change->keysyms.data());
    } else if (xkbOpcode != 0 && request[0] == xkbOpcode &&
               (request[1] == X_kbSetMap || request[1] == X_kbGetKbdByName)) {
        keymapStale = true;  // a new layout: read again before the next key
    }
}

void X11Capture::Session::takePress(QvRawEvent& e, int keycode) {
    if (keymapStale) {
        // The request is done by now: a round trip of a connection of its own comes after it.
        keymapStale = false;
        keys = X11KeyTranslator::fromDisplay(owner->displayName_);
    }
    const auto k = static_cast<std::size_t>(keycode);
    const TranslatedKey key = keys ? keys->press(static_cast<unsigned>(keycode))
                                   : TranslatedKey{virtualKeys[k], plainTexts[k]};
    if (key.virtualKey == 0) return;
    e.kind = QV_RAW_KEY_PRESS;
    e.code = key.virtualKey;
    setText(e, key.text);
    owner->push(e);
}

void X11Capture::Session::flushHeldRelease() {
    if (!releaseHeld) return;
    releaseHeld = false;
    heldRelease.code = keys ? keys->release(static_cast<unsigned>(heldKeycode))
                            : virtualKeys[static_cast<std::size_t>(heldKeycode)];
    if (heldRelease.code != 0) owner->push(heldRelease);
}

void X11Capture::Session::take(const xEvent& ev) {
    ++taken;
    const int type = ev.u.u.type & 0x7F;
    const int detail = ev.u.u.detail;
    QvRawEvent e{};
    e.x = ev.u.keyButtonPointer.rootX;
    e.y = ev.u.keyButtonPointer.rootY;
    e.time = static_cast<std::uint32_t>(ev.u.keyButtonPointer.time);
    if (type == KeyPress || type == KeyRelease) {
        if (releaseHeld && type == KeyPress && detail == heldKeycode &&
            e.time == heldRelease.time) {
            releaseHeld = false;  // the key repeats: neither the release nor the press counts
            return;
        }
        flushHeldRelease();
        if (type == KeyRelease) {
            releaseHeld = true;
            e.kind = QV_RAW_KEY_RELEASE;
            heldRelease = e;
            heldKeycode = detail;
            return;
        }
        // The group of the layout the key goes down in: bits 13 and 14 of the state.
        if (keys) keys->followGroup((ev.u.keyButtonPointer.state >> 13) & 3u);
        takePress(e, detail);
        return;
    }
    flushHeldRelease();
    if (type == MotionNotify) {
        e.kind = QV_RAW_MOTION;
    } else {
        e.code = buttonOf(detail);
        if (e.code == 0) return;
        e.kind = type == ButtonPress ? QV_RAW_BUTTON_PRESS : QV_RAW_BUTTON_RELEASE;
    }
    owner->push(e);
}

namespace {

void onRecorded(XPointer closure, XRecordInterceptData* data) {
    auto* session = reinterpret_cast<X11Capture::Session*>(closure);
    if (data->category == XRecordFromServer && data->data_len * 4 >= sizeof(xEvent)) {
        session->take(*reinterpret_cast<const xEvent*>(data->data));
    } else if (data->category == XRecordFromClient) {
        session->takeRequest(data->data, data->data_len * 4u, data->client_swapped != 0);
    }
    XRecordFreeData(data);
}

}  // namespace

void X11Capture::prepareThreads() {
    XInitThreads();
}

X11Capture::X11Capture(std::string displayName) : displayName_(std::move(displayName)) {
    if (::pipe2(wake_.data(), O_NONBLOCK | O_CLOEXEC) != 0) wake_ = {-1, -1};
}

X11Capture::~X11Capture() {
    stopSession();
    if (trace_) std::fclose(trace_);
    for (int fd : wake_) {
        if (fd >= 0) ::close(fd);
    }
}

LibraryHandle X11Capture::loadLibrary(const std::string& path) {
    // Without the RECORD extension nothing could be captured: the library counts as missing.
    Display* d = openDisplay(displayName_);
    if (!d) return 0;
    int major = 0, minor = 0;
    const bool record = XRecordQueryVersion(d, &major, &minor) != 0;
    XCloseDisplay(d);
    if (!record) return 0;
    return reinterpret_cast<LibraryHandle>(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

HookProc X11Capture::procAddress(LibraryHandle library, const std::string& name) {
    if (library == 0) return nullptr;
    return ::dlsym(reinterpret_cast<void*>(library), name.c_str());
}

HookHandle X11Capture::installHook(HookType type, HookProc proc, LibraryHandle library) {
    if (!proc || library == 0) return 0;
    if (!session_ && !startSession()) return 0;
    const HookHandle handle = nextHook_++;
    auto* hookProc = reinterpret_cast<QvHookProc>(proc);
    if (type == HookType::Mouse) {
        mouseProc_ = hookProc;
        mouseHook_ = handle;
    } else {
        keyProc_ = hookProc;
        keyHook_ = handle;
    }
    return handle;
}

void X11Capture::initLibrary(LibraryHandle library, HookType type, HookReceiver* receiver,
                             HookHandle hook) {
    if (library == 0) return;
    void* init = ::dlsym(reinterpret_cast<void*>(library),
                         type == HookType::Mouse ? "InitMouse" : "InitKeys");
    if (!init) return;
    int time = kDefaultDoubleClickTime, distance = kDefaultDoubleClickDistance;
    if (session_) {
        const int screen = DefaultScreen(session_->control);
        time = xsettingsInt(session_->control, screen, "Net/DoubleClickTime").value_or(time);
        distance =
            xsettingsInt(session_->control, screen, "Net/DoubleClickDistance").value_or(distance);
    }
    const QvReceiver r = captureReceiver(receiver, static_cast<std::uint32_t>(time), distance);
    reinterpret_cast<QvInitProc>(init)(&r, hook);
}

bool X11Capture::removeHook(HookHandle hook) {
    if (hook == 0) return false;
    if (hook == mouseHook_) {
        mouseProc_ = nullptr;
        mouseHook_ = 0;
    } else if (hook == keyHook_) {
        keyProc_ = nullptr;
        keyHook_ = 0;
    } else {
        return false;
    }
    if (!mouseProc_ && !keyProc_) stopSession();
    return true;
}

bool X11Capture::freeLibrary(LibraryHandle library) {
    return library != 0 && ::dlclose(reinterpret_cast<void*>(library)) == 0;
}

bool X11Capture::startSession() {
    auto s = std::make_unique<Session>();
    s->owner = this;
    s->control = openDisplay(displayName_);
    s->data = openDisplay(displayName_);
    s->wake = openDisplay(displayName_);
    const auto fail = [&s] {
        if (s->wake) XCloseDisplay(s->wake);
        if (s->data) XCloseDisplay(s->data);
        if (s->control) XCloseDisplay(s->control);
        return false;
    };
    if (!s->control || !s->data || !s->wake || ::pipe2(s->stopPipe.data(), O_CLOEXEC) != 0)
        return fail();
    int minKeycode = 0, maxKeycode = 0;
    XDisplayKeycodes(s->control, &minKeycode, &maxKeycode);
    for (int kc = minKeycode; kc <= maxKeycode && kc < 256; ++kc) {
        const KeySym sym = XkbKeycodeToKeysym(s->control, static_cast<KeyCode>(kc), 0, 0);
        int code = virtualKeyForKeysym(sym);
        // A key of the layout's own (an umlaut, "+" on a German keyboard) by its number.
        if (code == 0 && keysymTypesCharacter(sym)) code = kUnnamedKeyBase + kc;
        s->virtualKeys[static_cast<std::size_t>(kc)] = code;
        s->plainTexts[static_cast<std::size_t>(kc)] = keysymCharacter(sym);
    }
    s->keys = X11KeyTranslator::fromDisplay(displayName_);
    XRecordRange* range = XRecordAllocRange();
    if (!range) return fail();
    range->device_events.first = KeyPress;
    range->device_events.last = MotionNotify;
    // Other programs' changes of the keyboard map, in order with the keys.
    range->core_requests.first = range->core_requests.last = X_ChangeKeyboardMapping;
    int event = 0, error = 0;
    if (XQueryExtension(s->control, "XKEYBOARD", &s->xkbOpcode, &event, &error)) {
        range->ext_requests.ext_major.first = range->ext_requests.ext_major.last =
            static_cast<unsigned char>(s->xkbOpcode);
        range->ext_requests.ext_minor.first = X_kbSetMap;
        range->ext_requests.ext_minor.last = X_kbGetKbdByName;
    }
    XRecordClientSpec clients = XRecordAllClients;
    s->context = XRecordCreateContext(s->control, 0, &clients, 1, &range, 1);
    XFree(range);
    XSync(s->control, False);
    if (!s->context) return fail();
    if (!XRecordEnableContextAsync(s->data, s->context, onRecorded,
                                   reinterpret_cast<XPointer>(s.get()))) {
        XRecordFreeContext(s->control, s->context);
        return fail();
    }
    if (const char* trace = std::getenv("QUORVIN_CAPTURE_TRACE"); trace && *trace && !trace_) {
        trace_ = std::fopen(trace, "a");
    }
    Session& session = *s;
    s->thread = std::thread([this, &session] { capture(session); });
    session_ = std::move(s);
    return true;
}

void X11Capture::capture(Session& s) {
    pollfd fds[2] = {{ConnectionNumber(s.data), POLLIN, 0}, {s.stopPipe[0], POLLIN, 0}};
    int idleMs = 0;
    while (!s.stop.load()) {
        // The server sends recorded events on only when it has a reply or an event for some
        // client to send anyway: a pointer move over windows that do not ask for moves waits
        // for the next such moment. A round trip of our own each idle millisecond makes one;
        // once the user has rested a while, every ten milliseconds.
        const int wait = idleMs < kBusyPeriodMs ? kBusyWakeMs : kRestingWakeMs;
        if (::poll(fds, 2, wait) == 0) {
            XSync(s.wake, False);
            idleMs += wait;
        }
        const std::size_t before = s.taken;
        XRecordProcessReplies(s.data);
        s.flushHeldRelease();
        if (s.taken != before) idleMs = 0;
    }
}

void X11Capture::stopSession() {
    if (!session_) return;
    Session& s = *session_;
    XRecordDisableContext(s.control, s.context);
    XSync(s.control, False);
    s.stop = true;
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(s.stopPipe[1], &byte, 1);
    s.thread.join();
    XRecordFreeContext(s.control, s.context);
    XCloseDisplay(s.wake);
    XCloseDisplay(s.data);
    XCloseDisplay(s.control);
    for (int fd : s.stopPipe) ::close(fd);
    session_.reset();
    clearQueue();
}

void X11Capture::push(const QvRawEvent& event) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(event);
    }
    wakeUp();
}

void X11Capture::wakeUp() {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(wake_[1], &byte, 1);
}

void X11Capture::clearQueue() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

void X11Capture::deliverPending() {
    char buffer[256];
    while (::read(wake_[0], buffer, sizeof buffer) > 0) {
    }
    for (;;) {
        QvRawEvent e;
        bool more = false;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) {
                // The trace is read while the program runs: what was handed over is in it.
                if (trace_) std::fflush(trace_);
                return;
            }
            e = queue_.front();
            queue_.pop_front();
            more = !queue_.empty();
        }
        // An event's handler may wait with the events running: the rest must reach it there.
        if (more) wakeUp();
        const QvHookProc proc = isKey(e) ? keyProc_ : mouseProc_;
        if (trace_) traceHandOver(trace_, e);
        if (proc) proc(&e);
    }
}

}  // namespace quorvin::x11
