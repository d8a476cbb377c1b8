#pragma once

#include <string>

#include "core/Collaborators.h"
#include "platform/Hooks.h"

namespace quorvin {

class RunButtonsState;

/// The capture library beside the program and the life of its two system-wide hooks.
class InputHook : public HookBridge {
  public:
    /// The library's file name in the data folder.
    static constexpr const char* kLibraryName = "libquorvin-capture.so";

    InputHook(HookSystem& system, RunButtonsState& runButtons, std::string libraryPath)
        : system_(system), runButtons_(runButtons), libraryPath_(std::move(libraryPath)) {}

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
    LibraryHandle library_ = 0;
    HookHandle mouseHook_ = 0;  // keeps its last value after removal
    HookHandle keyHook_ = 0;
};

}  // namespace quorvin
