#pragma once

#include <array>
#include <atomic>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Hooks.h"

typedef struct _XDisplay Display;

namespace quorvin::x11 {

/// Input capture on X11: loads the capture library with dlopen and, while one of its hooks is
/// installed, records every button, pointer move and key of the whole display through the
/// RECORD extension, whichever program has the focus. A thread of its own reads the recorded
/// events on two connections of its own; they are handed to the library's procedures on the
/// user-interface thread, in order, when deliverPending() runs (the owner calls it when
/// wakeFd() becomes readable). Nothing outlives the last hook's removal.
class X11Capture : public HookSystem {
  public:
    /// Lets Xlib connections be used from more than one thread; called first thing in main.
    static void prepareThreads();

    explicit X11Capture(std::string displayName = {});
    ~X11Capture() override;

    LibraryHandle loadLibrary(const std::string& path) override;
    HookProc procAddress(LibraryHandle library, const std::string& name) override;
    HookHandle installHook(HookType type, HookProc proc, LibraryHandle library) override;
    void initLibrary(LibraryHandle library, HookType type, HookReceiver* receiver,
                     HookHandle hook) override;
    bool removeHook(HookHandle hook) override;
    bool freeLibrary(LibraryHandle library) override;

    /// Readable when recorded events wait for deliverPending().
    int wakeFd() const { return wake_[0]; }
    /// Hands every waiting event to the installed hook procedure of its kind, one at a time;
    /// an event's handler may run this again (a nested wait): it goes on with the next one.
    void deliverPending();

    /// One recording's connections and thread (in the source file).
    struct Session;

  private:
    bool startSession();
    void stopSession();
    void capture(Session& session);
    void push(const QvRawEvent& event);
    /// Makes wakeFd() readable.
    void wakeUp();
    void clearQueue();

    std::string displayName_;
    std::array<int, 2> wake_{-1, -1};
    // Installed hooks: the procedure and handle of each kind, 0 when none.
    QvHookProc mouseProc_ = nullptr, keyProc_ = nullptr;
    HookHandle mouseHook_ = 0, keyHook_ = 0, nextHook_ = 1;
    std::unique_ptr<Session> session_;
    std::mutex mutex_;
    std::deque<QvRawEvent> queue_;
    /// With QUORVIN_CAPTURE_TRACE=<file>: each event's hand-over, for the capture benchmark.
    std::FILE* trace_ = nullptr;
};

}  // namespace quorvin::x11
