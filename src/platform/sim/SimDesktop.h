#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/sim/SimKeyGrabs.h"
#include "platform/sim/SimLayout.h"

namespace quorvin::sim {

class SimEventLoop;

/// One synthesized event, or a window operation, with the virtual time it happened at.
struct TraceEvent {
    std::int64_t time = 0;
    std::string what;  ///< e.g. "mouse 0x8001 19200,1707", "key 65 down", "winmin Notepad"
};

/// A top-level window of another program on the simulated desktop.
struct SimWindow {
    WindowId id = 0;
    std::string caption;
    Rect rect;
    Rect normalRect;  ///< the place a restore gives back
    enum class State { Normal, Minimized, Maximized } state = State::Normal;
};

/// A simulated screen, pointer, keyboard and set of top-level windows. Everything the
/// program synthesizes is recorded in the trace with its virtual time. A character that no
/// key of the layout makes shows as "char U+XXXX", and a burst that needs such characters
/// begins with "bind" and their code points, as a back end sets keys aside for them.
class SimDesktop : public Desktop {
  public:
    explicit SimDesktop(SimEventLoop& loop, Size screen = {1024, 768});

    Capabilities capabilities() const override { return capabilities_; }
    Point cursorPos() override { return cursor_; }
    void setCursorPos(Point p) override;
    void mouseEvent(unsigned flags, int x, int y) override;
    void keyEvent(int virtualKey, bool up) override;
    void typeCharacter(char32_t c) override;
    bool layoutTypes(char32_t c) override;
    void prepareTyping(std::u32string_view characters) override;
    std::uint16_t asyncKeyState(int virtualKey) override;
    bool addInputListener(std::function<void(InputChange)> listener) override;
    void tellPointerMoves(bool on) override { pointerMovesTold_ = on; }
    bool pointerMovesTold() const { return pointerMovesTold_; }
    void takeKey(int virtualKey, bool on) override;
    /// The keys given to the program now.
    std::set<int> takenKeys() const;
    /// The hot keys (SimKeyGrabs); asking a desktop that withholds them fails the test.
    KeyGrabs* keyGrabs() override;
    Size screenSize() override { return screen_; }
    int doubleClickTime() override { return doubleClickTime_; }

    WindowId findWindow(const std::string& caption) override;
    WindowId foregroundWindow() override { return foreground_; }
    bool setForegroundWindow(WindowId w) override;
    void showWindow(WindowId w, ShowCommand command) override;
    void moveWindowToBottom(WindowId w, Rect frame) override;
    void closeWindow(WindowId w) override;
    std::optional<Rect> windowRect(WindowId w) override;
    WindowId windowFromPoint(Point p) override;
    std::string windowText(WindowId w) override;

    // Test controls: the user's hands, the desktop's other windows, and the trace.

    /// Whether the desktop tells listeners of the user's keys and the pointer's moves (off
    /// at first: the watchers poll); set before the program is made.
    void setTellsInput(bool on) { tellsInput_ = on; }
    /// Makes this a desktop that lacks a capability (at first it has them all); set before
    /// the program is made. The program must then not ask what the desktop cannot tell: a
    /// key state, a window found by caption, a key bound for a character or a capture of
    /// the user's input asked of it fails the test (std::logic_error).
    void withhold(Capability capability) { capabilities_ = capabilities_.without(capability); }
    void userMovePointer(Point p);
    /// The user's keys. One that makes a grabbed combination with the modifiers held goes
    /// to the hot key's listener, as does every key while the combination's key is down;
    /// the others go to the window with the focus (focusKeys()). The key state hears them
    /// all, as the x11 back end's does.
    void userKeyDown(int virtualKey);
    void userKeyUp(int virtualKey);
    /// A key held down repeats: not a press, for the key state nor for a hot key.
    void userRepeatKey(int virtualKey);
    /// The modifiers of the combination go down in the order Ctrl, Alt, Shift, Super, then
    /// its key; let go of, the key first and the modifiers the other way round.
    void userPressCombo(const KeyCombo& combo);
    void userReleaseCombo(const KeyCombo& combo);
    /// The user's keys the window with the focus got, as "84 down", "84 repeat", "84 up".
    const std::vector<std::string>& focusKeys() const { return focusKeys_; }
    /// The hot key table, to see what is grabbed and to have other programs hold some.
    SimKeyGrabs& hotKeys() { return keyGrabs_; }
    /// A key pressed and released between two polls: only "pressed since" remains.
    void userTapKey(int virtualKey);
    /// Opens a window at the front of the stack, with the focus.
    WindowId addWindow(const std::string& caption, Rect rect);
    /// The windows from the front of the stack to the back.
    const std::vector<SimWindow>& windows() const { return windows_; }
    const SimWindow* window(WindowId w) const;
    void setDoubleClickTime(int ms) { doubleClickTime_ = ms; }
    void setScreenSize(Size s) { screen_ = s; }
    /// The keyboard layout characters are typed on; the US layout at first.
    void setLayout(SimLayout layout) { layout_ = layout; }
    SimLayout layout() const { return layout_; }

    const std::vector<TraceEvent>& trace() const { return trace_; }
    /// The trace as "time what" lines.
    std::vector<std::string> traceLines() const;
    void clearTrace() { trace_.clear(); }
    /// Keys and buttons the program pressed and has not released.
    const std::set<int>& keysHeld() const { return programKeys_; }
    bool leftButtonDown() const { return leftDown_; }
    bool rightButtonDown() const { return rightDown_; }

  private:
    Point clamp(Point p) const;
    void record(std::string what);
    SimWindow* find(WindowId w);
    void tell(InputChange change);
    /// The combination the key makes with the modifiers down now.
    KeyCombo comboOf(int virtualKey) const;
    void toFocus(int virtualKey, const char* what);
    /// Throws when the program asks for what the desktop lacks.
    void require(Capability capability, const char* what) const;

    SimEventLoop& loop_;
    Size screen_;
    Point cursor_{0, 0};
    int doubleClickTime_ = 500;
    SimLayout layout_ = SimLayout::Us;
    std::set<int> down_, pressedSince_, programKeys_;
    bool leftDown_ = false, rightDown_ = false;
    std::vector<SimWindow> windows_;  // front first
    WindowId foreground_ = 0;
    WindowId nextId_ = 0x1001;
    std::vector<TraceEvent> trace_;
    bool tellsInput_ = false;
    Capabilities capabilities_ = Capabilities::all();
    bool pointerMovesTold_ = true;
    std::map<int, int> takes_;  // by virtual-key code: how many asked to take it
    std::vector<std::function<void(InputChange)>> listeners_;
    SimKeyGrabs keyGrabs_;
    std::vector<std::string> focusKeys_;
};

}  // namespace quorvin::sim
