#pragma once

#include <X11/Xlib.h>

#include <array>
#include <memory>

#include "platform/Desktop.h"
#include "platform/x11/X11Windows.h"

namespace quorvin {

/// The real desktop on X11: pointer, buttons and keys synthesized through XTest, the key
/// state from XInput2 raw key events (a tap between two queries still counts), and other
/// programs' windows through the window manager.
class X11Desktop : public Desktop {
  public:
    /// Opens its own connection to the display; nothing when there is no X display or it
    /// lacks the XTest extension.
    static std::unique_ptr<X11Desktop> open(const char* displayName = nullptr);
    ~X11Desktop() override;

    Point cursorPos() override;
    void setCursorPos(Point p) override;
    void mouseEvent(unsigned flags, int x, int y) override;
    void keyEvent(int virtualKey, bool up) override;
    int vkKeyScan(char c) override;
    std::uint16_t asyncKeyState(int virtualKey) override;
    Size screenSize() override;
    int doubleClickTime() override;

    WindowId findWindow(const std::string& caption) override;
    WindowId foregroundWindow() override;
    bool setForegroundWindow(WindowId w) override;
    void showWindow(WindowId w, ShowCommand command) override;
    void moveWindowToBottom(WindowId w, Rect frame) override;
    void closeWindow(WindowId w) override;
    bool windowRect(WindowId w, Rect& out) override;
    WindowId windowFromPoint(Point p) override;
    std::string windowText(WindowId w) override;

  private:
    explicit X11Desktop(Display* display);
    void selectRawKeys();
    void readKeyEvents();

    Display* display_;
    x11::X11Windows windows_;
    int xiOpcode_ = -1;
    std::array<bool, 256> down_{};          // by virtual-key code
    std::array<bool, 256> pressedSince_{};  // pressed since the last query of that key
};

}  // namespace quorvin
