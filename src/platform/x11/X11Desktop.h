#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Desktop.h"

// Xlib's display type, declared here so that this header does not bring in Xlib's macros.
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace quorvin {

class EventLoop;
class Timer;
class DescriptorWatch;

namespace x11 {
class X11Buttons;
class X11Windows;
class X11KeyState;
class X11Keymap;
class X11KeyReaders;
class X11HeldRecord;
class X11KeyGrabs;
}  // namespace x11

/// The real desktop on X11: pointer, buttons and keys synthesized through XTest, the key
/// state from XInput2 raw key events (a tap between two queries still counts), and other
/// programs' windows through the window manager. Characters are typed from the live XKB
/// keyboard map, in whatever group has them; characters that no key makes go through spare
/// keys bound for the burst and emptied again once the receiver has read the keys, a second
/// after the typing ends at the soonest. The key state hears every keyboard's keys, other
/// programs' XTest keys too, and takes none but the keys given to the program.
class X11Desktop : public Desktop {
  public:
    /// Opens its own connection to the display; nothing when there is no X display or it
    /// lacks the XTest extension.
    static std::unique_ptr<X11Desktop> open(const char* displayName = nullptr);
    ~X11Desktop() override;

    /// Every capability: XInput2 hears the keys and grabs the hot keys, EWMH lists the
    /// windows, XKB binds spare keys, and the RECORD extension captures the input for
    /// recording (X11Capture).
    Capabilities capabilities() const override { return Capabilities::all(); }
    Point cursorPos() override;
    void setCursorPos(Point p) override;
    void mouseEvent(unsigned flags, int x, int y) override;
    void keyEvent(int virtualKey, bool up) override;
    void flush() override;
    void typeCharacter(char32_t c) override;
    void prepareTyping(std::u32string_view characters) override;
    std::uint16_t asyncKeyState(int virtualKey) override;
    /// Once the desktop has an event loop: its events are then read as they arrive.
    bool addInputListener(std::function<void(InputChange)> listener) override;
    void tellPointerMoves(bool on) override;
    void takeKey(int virtualKey, bool on) override;
    /// Passive grabs of the master keyboards (X11KeyGrabs); their presses are told as the
    /// events are read, on the event loop once the desktop has one.
    KeyGrabs* keyGrabs() override;
    Size screenSize() override;
    int doubleClickTime() override;

    WindowId findWindow(const std::string& caption) override;
    WindowId foregroundWindow() override;
    bool setForegroundWindow(WindowId w) override;
    void showWindow(WindowId w, ShowCommand command) override;
    void moveWindowToBottom(WindowId w, Rect frame) override;
    void closeWindow(WindowId w) override;
    std::optional<Rect> windowRect(WindowId w) override;
    WindowId windowFromPoint(Point p) override;
    std::string windowText(WindowId w) override;

    /// Reads the desktop's events as they arrive on the loop, which tells the key state and
    /// the pointer's moves to the input listeners at once and keeps the server from
    /// waiting on this program; and lets the spare keys be emptied after the typing rests.
    /// Without an event loop the events are read when the key state is asked, and the spare
    /// keys stay bound until the desktop is closed.
    void setEventLoop(EventLoop& loop);

  private:
    explicit X11Desktop(Display* display, int xkbEventBase);
    int keycode(int virtualKey);
    void sendKey(unsigned keycode, bool press);
    /// A button's press or release, noted in the record of what the program holds.
    void sendButton(unsigned button, bool press);
    /// Where the pointer is, and the buttons and modifiers down.
    std::pair<Point, unsigned> queryPointer();
    void keymapChanged(XEvent& e);
    /// The key state takes the keycodes of the keys taken now.
    void takeKeys();
    void endBurst();
    /// Asks the receiver about the keys sent since it was last asked.
    void markSentKeys();
    /// Waits until the keys sent so far have been read, and atLeast since they were sent.
    void awaitReaders(std::chrono::milliseconds atLeast);

    Display* display_;
    std::unique_ptr<x11::X11Windows> windowsPtr_;
    x11::X11Windows& windows_;
    std::unique_ptr<x11::X11KeyState> keyState_;
    std::unique_ptr<x11::X11Buttons> buttons_;
    std::unique_ptr<x11::X11KeyGrabs> keyGrabs_;
    std::array<int, 256> keycodes_;             // by virtual-key code, -1 until looked up
    std::unique_ptr<x11::X11HeldRecord> held_;  // what a crash would leave held or bound
    std::unique_ptr<x11::X11Keymap> keymap_;
    std::unique_ptr<x11::X11KeyReaders> readers_;
    bool sentSinceMark_ = false;  // keys sent since the readers were last asked
    int xkbEventBase_;
    bool inBurst_ = false;
    int typingGroup_ = 0;   // the group locked while the burst types
    std::u32string burst_;  // the characters of the burst, and how many are typed
    std::size_t typed_ = 0;
    std::unique_ptr<Timer> unbindTimer_;
    std::unique_ptr<DescriptorWatch> watch_;
    std::array<int, 256> takes_{};  // by virtual-key code: how many asked to take it
    bool takenStale_ = false;       // the keymap changed since the taken keys' codes were found
    std::vector<std::function<void(InputChange)>> listeners_;
};

}  // namespace quorvin
