#include "recording/InputHook.h"

#include "core/base/DesktopLimits.h"
#include "core/state/RunButtonsState.h"
#include "core/state/StatusLine.h"

namespace quorvin {

void InputHook::loadHookLibrary() {
    if (noCapture_) {
        runButtons_.setCaptureUnavailable();
        noCapture_->show(lackingMessage(Capability::RawCapture), StatusTime::Long);
        return;
    }
    library_ = system_.loadLibrary(libraryPath_);
    if (library_ == 0) {
        // Without the capture library there is no recording; everything else works.
        runButtons_.setCaptureUnavailable();
    }
}

HookHandle InputHook::install(HookType type, HookProc proc, HookReceiver* receiver) {
    const HookHandle hook = system_.installHook(type, proc, library_);
    system_.initLibrary(library_, type, receiver, hook);
    return hook;
}

void InputHook::installMouseHook(HookReceiver* receiver) {
    // A missing entry point installs nothing and leaves the last handle as it was.
    if (HookProc proc = system_.procAddress(library_, "MouseProc")) {
        mouseHook_ = install(HookType::Mouse, proc, receiver);
    }
}

void InputHook::installKeyHook(HookReceiver* receiver) {
    if (HookProc proc = system_.procAddress(library_, "KeyProc")) {
        keyHook_ = install(HookType::Keyboard, proc, receiver);
    }
}

void InputHook::removeMouseHook() {
    system_.removeHook(mouseHook_);
}

void InputHook::removeKeyHook() {
    system_.removeHook(keyHook_);
}

void InputHook::freeHookLibrary() {
    system_.freeLibrary(library_);
}

}  // namespace quorvin
