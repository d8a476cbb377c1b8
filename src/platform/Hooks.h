#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/CaptureAbi.h"

namespace quorvin {

/// The six events the capture library delivers while its hooks are installed.
class HookReceiver {
  public:
    virtual ~HookReceiver() = default;
    /// button: 1 left, 2 right; x and y in screen pixels.
    virtual void mouseDown(int button, int shift, int x, int y) = 0;
    virtual void mouseUp(int button, int shift, int x, int y) = 0;
    virtual void mouseMove(int button, int shift, int x, int y) = 0;
    virtual void dblClick() = 0;
    /// typed: what the key typed at its press, as UTF-8 (see QvRawEvent's text); empty when
    /// it typed nothing.
    virtual void keyDown(int virtualKey, int shift, std::string_view typed) = 0;
    virtual void keyUp(int virtualKey, int shift) = 0;
};

using LibraryHandle = std::uintptr_t;  ///< 0 when no library is loaded
using HookHandle = std::uintptr_t;     ///< 0 when an installation failed
using HookProc = void*;                ///< an entry point of the capture library

enum class HookType { Mouse = 7, Keyboard = 2 };

/// The system side of input capture: loading the capture library and installing its hooks.
class HookSystem {
  public:
    virtual ~HookSystem() = default;
    /// Loads the library at path; 0 when it cannot be loaded.
    virtual LibraryHandle loadLibrary(const std::string& path) = 0;
    /// An entry point of a loaded library, nullptr when it is missing.
    virtual HookProc procAddress(LibraryHandle library, const std::string& name) = 0;
    /// Installs a system-wide hook procedure; 0 on failure.
    virtual HookHandle installHook(HookType type, HookProc proc, LibraryHandle library) = 0;
    /// Hands the library the receiver and the hook handle (its InitMouse or InitKeys).
    virtual void initLibrary(LibraryHandle library, HookType type, HookReceiver* receiver,
                             HookHandle hook) = 0;
    virtual bool removeHook(HookHandle hook) = 0;
    virtual bool freeLibrary(LibraryHandle library) = 0;
};

/// What the capture library's Init procedures are handed for a receiver: the library's events
/// go to the receiver's six methods, with the double-click rules given.
QvReceiver captureReceiver(HookReceiver* receiver, std::uint32_t doubleClickTime,
                           int doubleClickDistance);

}  // namespace quorvin
