#include "platform/Hooks.h"

namespace quorvin {

namespace {

void deliverToReceiver(void* context, int event, int code, int x, int y) {
    auto* receiver = static_cast<HookReceiver*>(context);
    switch (event) {
        case QV_MOUSE_DOWN:
            receiver->mouseDown(code, 0, x, y);
            break;
        case QV_MOUSE_UP:
            receiver->mouseUp(code, 0, x, y);
            break;
        case QV_MOUSE_MOVE:
            receiver->mouseMove(code, 0, x, y);
            break;
        case QV_DBL_CLICK:
            receiver->dblClick();
            break;
        case QV_KEY_DOWN:
            receiver->keyDown(code, 0, {});
            break;
        case QV_KEY_UP:
            receiver->keyUp(code, 0);
            break;
        default:
            break;
    }
}

void deliverKeyToReceiver(void* context, int event, int code, const char* text) {
    auto* receiver = static_cast<HookReceiver*>(context);
    if (event == QV_KEY_DOWN) {
        receiver->keyDown(code, 0, text ? std::string_view(text) : std::string_view());
    } else if (event == QV_KEY_UP) {
        receiver->keyUp(code, 0);
    }
}

}  // namespace

QvReceiver captureReceiver(HookReceiver* receiver, std::uint32_t doubleClickTime,
                           int doubleClickDistance) {
    QvReceiver r{};
    r.context = receiver;
    r.deliver = receiver ? &deliverToReceiver : nullptr;
    r.doubleClickTime = doubleClickTime;
    r.doubleClickDistance = doubleClickDistance;
    r.deliverKey = receiver ? &deliverKeyToReceiver : nullptr;
    return r;
}

}  // namespace quorvin
