#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Hooks.h"

namespace quorvin::sim {

/// Capture libraries and their hooks, simulated: the test says which libraries exist and
/// which entry points they export, and then plays the user's input through the installed
/// hooks.
class SimHooks : public HookSystem {
  public:
    LibraryHandle loadLibrary(const std::string& path) override;
    HookProc procAddress(LibraryHandle library, const std::string& name) override;
    HookHandle installHook(HookType type, HookProc proc, LibraryHandle library) override;
    void initLibrary(LibraryHandle library, HookType type, HookReceiver* receiver,
                     HookHandle hook) override;
    bool removeHook(HookHandle hook) override;
    bool freeLibrary(LibraryHandle library) override;

    // Test controls.
    void addLibrary(const std::string& path, std::set<std::string> exports);
    /// The receiver of installed hooks of a kind, or nullptr when none is installed.
    HookReceiver* receiver(HookType type) const;
    /// Every call made, in order, e.g. "load /x/libquorvin-capture.so", "install 7 -> 1".
    const std::vector<std::string>& calls() const { return calls_; }

  private:
    std::map<std::string, std::set<std::string>> libraries_;
    std::map<LibraryHandle, std::string> loaded_;
    std::map<HookHandle, HookType> installed_;
    std::map<HookType, HookReceiver*> receivers_;
    std::map<HookType, HookHandle> initHandles_;
    LibraryHandle nextLibrary_ = 0x10;
    HookHandle nextHook_ = 1;
    std::vector<std::string> calls_;
};

}  // namespace quorvin::sim
