#pragma once

#include "core/startup/Collaborators.h"
#include "core/state/StatusLine.h"
#include "platform/Hooks.h"

namespace quorvin {

// The parts of the program that this build does not have yet. Each says so plainly
// instead of pretending to work.

/// No capture library can be loaded: RECORD stays disabled.
class NoCaptureHooks : public HookSystem {
  public:
    LibraryHandle loadLibrary(const std::string&) override { return 0; }
    HookProc procAddress(LibraryHandle, const std::string&) override { return nullptr; }
    HookHandle installHook(HookType, HookProc, LibraryHandle) override { return 0; }
    void initLibrary(LibraryHandle, HookType, HookReceiver*, HookHandle) override {}
    bool removeHook(HookHandle) override { return false; }
    bool freeLibrary(LibraryHandle) override { return false; }
};

/// Playing a script is not in this build: START says so on the status bar.
class NoPlayback : public RunControl {
  public:
    explicit NoPlayback(StatusLine& status) : status_(status) {}
    void start() override {
        status_.show("Playback is not available in this build.", StatusTime::Long);
    }

  private:
    StatusLine& status_;
};

/// No splash window, tips panel, update check or text input dialog in this build.
class NoStartupPanels : public StartupPanels {
  public:
    void showSplash() override {}
    void hideSplash() override {}
    void showRandomTip() override {}
    void checkForUpdates() override {}
    void raiseTextInput() override {}
};

}  // namespace quorvin
