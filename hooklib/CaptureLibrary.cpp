#include "CaptureLibrary.h"

#include <cstddef>
#include <cstdlib>

namespace {

/// One hook's receiver and handle, as Init handed them.
struct Hook {
    QvReceiver receiver{};
    uintptr_t handle = 0;
    bool ready = false;

    void deliver(int event, int code, int x, int y) const {
        if (ready && receiver.deliver) receiver.deliver(receiver.context, event, code, x, y);
    }
    void deliverKey(int event, int code, const char* text) const {
        if (!ready) return;
        if (receiver.deliverKey) {
            receiver.deliverKey(receiver.context, event, code, text);
        } else {
            deliver(event, code, 0, 0);
        }
    }
};

Hook mouseHook, keyHook;

/// The press that a second one may turn into a double click.
struct LastPress {
    bool valid = false;
    int button = 0;
    int x = 0, y = 0;
    uint32_t time = 0;
} lastPress;

bool makesDoubleClick(const QvRawEvent& e, const QvReceiver& r) {
    if (!lastPress.valid || lastPress.button != e.code) return false;
    const uint32_t elapsed = e.time - lastPress.time;  // the clock may wrap
    return elapsed <= r.doubleClickTime && std::abs(e.x - lastPress.x) <= r.doubleClickDistance &&
           std::abs(e.y - lastPress.y) <= r.doubleClickDistance;
}

}  // namespace

extern "C" {

void MouseProc(const QvRawEvent* e) {
    if (!e) return;
    switch (e->kind) {
        case QV_RAW_BUTTON_PRESS:
            if (makesDoubleClick(*e, mouseHook.receiver)) {
                // The second press of a double click arrives as the double click; a third
                // press starts afresh.
                lastPress.valid = false;
                mouseHook.deliver(QV_DBL_CLICK, e->code, e->x, e->y);
            } else {
                lastPress = {true, e->code, e->x, e->y, e->time};
                mouseHook.deliver(QV_MOUSE_DOWN, e->code, e->x, e->y);
            }
            break;
        case QV_RAW_BUTTON_RELEASE:
            mouseHook.deliver(QV_MOUSE_UP, e->code, e->x, e->y);
            break;
        case QV_RAW_MOTION:
            mouseHook.deliver(QV_MOUSE_MOVE, 0, e->x, e->y);
            break;
        default:
            break;
    }
}

void KeyProc(const QvRawEvent* e) {
    if (!e) return;
    if (e->kind == QV_RAW_KEY_PRESS) {
        // The text as far as its end, never beyond the field.
        char text[sizeof e->text + 1] = {};
        for (std::size_t i = 0; i < sizeof e->text && e->text[i]; ++i) text[i] = e->text[i];
        keyHook.deliverKey(QV_KEY_DOWN, e->code, text);
    }
    if (e->kind == QV_RAW_KEY_RELEASE) keyHook.deliverKey(QV_KEY_UP, e->code, "");
}

void InitMouse(const QvReceiver* receiver, uintptr_t hook) {
    mouseHook.ready = receiver != nullptr;
    if (receiver) mouseHook.receiver = *receiver;
    mouseHook.handle = hook;
    lastPress.valid = false;  // a new recording's first press is never a double click
}

void InitKeys(const QvReceiver* receiver, uintptr_t hook) {
    keyHook.ready = receiver != nullptr;
    if (receiver) keyHook.receiver = *receiver;
    keyHook.handle = hook;
}

}  // extern "C"
