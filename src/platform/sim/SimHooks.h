#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Hooks.h"
#include "platform/sim/SimDesktop.h"

namespace quorvin::sim {

/// Capture libraries and their hooks, simulated: the test says which libraries exist and
/// which entry points they export, and then plays the user's input through the installed
/// hooks.
class SimHooks : public HookSystem {
  public:
    /// Entry points of a library by name, for a library whose real code is linked in.
    using EntryPoints = std::map<std::string, void*>;

    /// The double-click time of a library's receiver is the desktop's; a desktop without
    /// Capability::RawCapture has no capture, and loading a library on it fails the test.
    explicit SimHooks(SimDesktop& desktop) : desktop_(desktop) {}

    LibraryHandle loadLibrary(const std::string& path) override;
    HookProc procAddress(LibraryHandle library, const std::string& name) override;
    HookHandle installHook(HookType type, HookProc proc, LibraryHandle library) override;
    void initLibrary(LibraryHandle library, HookType type, HookReceiver* receiver,
                     HookHandle hook) override;
    bool removeHook(HookHandle hook) override;
    bool freeLibrary(LibraryHandle library) override;

    // Test controls.
    /// A library that exports these names, as stand-ins: the test drives the receiver itself.
    void addLibrary(const std::string& path, std::set<std::string> exports);
    /// A library with real code: its Init procedures get the receiver, and play() calls its
    /// hook procedures.
    void addRealLibrary(const std::string& path, EntryPoints entryPoints);
    /// The user's input as the system side sees it, through the installed hook of its kind.
    /// A key press without a text types what its key types on the layout without modifiers.
    void play(const QvRawEvent& event);
    /// The receiver of installed hooks of a kind, or nullptr when none is installed.
    HookReceiver* receiver(HookType type) const;
    /// Every call made, in order, e.g. "load /x/libquorvin-capture.so", "install 7 -> 1".
    const std::vector<std::string>& calls() const { return calls_; }

  private:
    struct Library {
        std::set<std::string> exports;
        EntryPoints real;  ///< empty for a stand-in
    };
    const Library* libraryOf(LibraryHandle handle) const;

    SimDesktop& desktop_;
    static constexpr int kDoubleClickDistance = 4;  /// pixels, as the X11 default
    std::map<std::string, Library> libraries_;
    std::map<HookHandle, HookProc> procs_;
    std::map<LibraryHandle, std::string> loaded_;
    std::map<HookHandle, HookType> installed_;
    std::map<HookType, HookReceiver*> receivers_;
    std::map<HookType, HookHandle> initHandles_;
    LibraryHandle nextLibrary_ = 0x10;
    HookHandle nextHook_ = 1;
    std::vector<std::string> calls_;
};

}  // namespace quorvin::sim
