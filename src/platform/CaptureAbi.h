#pragma once

// The contract between the system side of input capture and the capture library: plain C
// types, so that the library needs no header of the program, of Qt or of X11.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// What the system side saw: a button, a pointer move or a key, with the pointer's position
/// on the screen in pixels and the time on the input's clock in milliseconds. A key press
/// also carries the text it typed, worked out by the system side at the press from the whole
/// keyboard state.
enum QvRawKind {
    QV_RAW_BUTTON_PRESS = 1,
    QV_RAW_BUTTON_RELEASE = 2,
    QV_RAW_MOTION = 3,
    QV_RAW_KEY_PRESS = 4,
    QV_RAW_KEY_RELEASE = 5
};

typedef struct QvRawEvent {
    int kind;       ///< a QvRawKind
    int code;       ///< buttons: 1 left, 2 right, 4 middle; keys: the virtual-key code
    int x, y;       ///< the pointer on the screen, in pixels
    uint32_t time;  ///< milliseconds on the input's clock (it wraps)
    /// Key presses: what the key typed, UTF-8, NUL-terminated; empty when it typed nothing (a
    /// modifier, a dead key, a key that types no character). The modifiers that are keys of
    /// their own in a recording (Shift, Ctrl, Alt, the Windows key) are left out of it: with
    /// Shift held, the H key types "h" here. A character that AltGr, the layout's group,
    /// CAPS LOCK or NUM LOCK selected, or that a dead key composed, is the character itself.
    char text[16];
} QvRawEvent;

/// The six events the library delivers.
enum QvEvent {
    QV_MOUSE_DOWN = 1,
    QV_MOUSE_UP = 2,
    QV_MOUSE_MOVE = 3,
    QV_DBL_CLICK = 4,
    QV_KEY_DOWN = 5,
    QV_KEY_UP = 6
};

/// Where the library delivers its events, and the double-click rules it applies: a second
/// press of the same button within the time and within the distance (in pixels, either way)
/// of the first is a double click.
typedef struct QvReceiver {
    void* context;
    /// code: the button or the virtual-key code; x and y for the mouse events.
    void (*deliver)(void* context, int event, int code, int x, int y);
    uint32_t doubleClickTime;
    int doubleClickDistance;
    /// The key events, with the text a press typed (empty for a release); when null, the key
    /// events go to deliver without it.
    void (*deliverKey)(void* context, int event, int code, const char* text);
} QvReceiver;

/// MouseProc and KeyProc: called by the system side with each raw event.
typedef void (*QvHookProc)(const QvRawEvent* event);
/// InitMouse and InitKeys: the receiver (copied) and the hook's handle.
typedef void (*QvInitProc)(const QvReceiver* receiver, uintptr_t hook);

#ifdef __cplusplus
}
#endif
