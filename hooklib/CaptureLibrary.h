#pragma once

#include "platform/CaptureAbi.h"

// The capture library's four entry points. The system side calls the two procedures with
// every raw event while a hook is installed; the library turns them into the six events for
// the receiver that Init handed it, and makes the double click itself.
#define QV_EXPORT __attribute__((visibility("default")))

extern "C" {
QV_EXPORT void MouseProc(const QvRawEvent* event);
QV_EXPORT void KeyProc(const QvRawEvent* event);
QV_EXPORT void InitMouse(const QvReceiver* receiver, uintptr_t hook);
QV_EXPORT void InitKeys(const QvReceiver* receiver, uintptr_t hook);
}
