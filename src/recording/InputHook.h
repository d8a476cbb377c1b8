#pragma once

#include <string>

#include "core/startup/Collaborators.h"
#include "platform/Hooks.h"

namespace quorvin {

class RunButtonsState;
class StatusLine;

/// The capture library beside the program and the life of its two system-wide hooks.
class InputHook : public HookBridge {
  public:
    /// The library's file name in the data folder.
    static constexpr const char* kLibraryName = "libquorvin-capture.so";

    InputHook(HookSystem& system, RunButtonsState& runButtons, std::string libraryPath)
        : system_(system), runButtons_(runButtons), libraryPath_(std::move(libraryPath)) {}

    /// The desktop cannot capture the user's input (it lacks Capability::RawCapture): the
    /// library is not loaded, RECORD stays disabled, and the status bar says why.
    void desktopCannotCapture(StatusLine& status) { noCapture_ = &status; }

    void loadHookLibrary() override;
    void installMouseHook(HookReceiver* receiver);
    void installKeyHook(HookReceiver* receiver);
    void removeMouseHook() override;
    void removeKeyHook() override;
    void freeHookLibrary() override;

  private:
    HookHandle install(HookType type, HookProc proc, HookReceiver* receiver);

    HookSystem& system_;
    RunButtonsState& runButtons_;
    std::string libraryPath_;
    StatusLine* noCapture_ = nullptr;  // where to say that this desktop cannot capture
    LibraryHandle library_ = 0;
    HookHandle mouseHook_ = 0;  // keeps its last value after removal
    HookHandle keyHook_ = 0;
};

}  // namespace quorvin
