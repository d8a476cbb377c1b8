#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Geometry.h"
#include "KeyGrabs.h"

namespace quorvin {

/// Key codes from here up name a key by its number on the keyboard (kUnnamedKeyBase + key
/// number): a key that types a character of the layout but has no virtual-key code.
inline constexpr int kUnnamedKeyBase = 0x100;

/// Identifies a top-level window of any program; 0 means "no window".
using WindowId = std::uint64_t;

/// Flags of a synthesized mouse event, combined with |.
namespace MouseFlag {
inline constexpr unsigned Move = 0x0001;
inline constexpr unsigned LeftDown = 0x0002;
inline constexpr unsigned LeftUp = 0x0004;
inline constexpr unsigned RightDown = 0x0008;
inline constexpr unsigned RightUp = 0x0010;
/// The position arguments are normalised 0..65535 across the primary screen.
inline constexpr unsigned AbsoluteMove = 0x8000;
}  // namespace MouseFlag

/// What changed on the desktop's keyboard or pointer: a key, by its virtual-key code, or the
/// pointer's place.
struct InputChange {
    enum Kind { Key, Pointer };
    /// A kind alone converts: InputChange::Pointer.
    InputChange(Kind k, int key = 0) : kind(k), virtualKey(key) {}
    Kind kind;
    int virtualKey;  ///< the key pressed or let go of
};

/// How a window is to be shown.
enum class ShowCommand { Minimize, Maximize, Restore };

/// What a desktop can do beyond sending pointer and key events. A desktop lacking one still
/// answers the methods it concerns, but their answers mean nothing: the program asks first.
enum class Capability : unsigned {
    ReadPointer = 1u << 0,     ///< cursorPos() tells where the pointer is
    GlobalKeyState = 1u << 1,  ///< asyncKeyState() hears keys pressed in any window
    WindowsByTitle = 1u << 2,  ///< findWindow() finds other programs' windows by caption
    RawCapture = 1u << 3,      ///< a capture of the user's input (a HookSystem) for recording
    KeymapChanges = 1u << 4,   ///< keys can be bound for characters no key of the layout makes
    HotKeyGrabs = 1u << 5,     ///< keyGrabs() gives key combinations to this program alone
};

/// Every capability, for walking them in order.
inline constexpr std::array<Capability, 6> kCapabilities{
    Capability::ReadPointer, Capability::GlobalKeyState, Capability::WindowsByTitle,
    Capability::RawCapture,  Capability::KeymapChanges,  Capability::HotKeyGrabs};

/// A set of capabilities.
class Capabilities {
  public:
    constexpr Capabilities() = default;
    constexpr Capabilities(std::initializer_list<Capability> list) {
        for (Capability c : list) bits_ |= static_cast<unsigned>(c);
    }
    static constexpr Capabilities all() {
        Capabilities out;
        for (Capability c : kCapabilities) out.bits_ |= static_cast<unsigned>(c);
        return out;
    }
    constexpr bool has(Capability c) const { return (bits_ & static_cast<unsigned>(c)) != 0; }
    constexpr Capabilities without(Capability c) const {
        Capabilities out = *this;
        out.bits_ &= ~static_cast<unsigned>(c);
        return out;
    }
    friend constexpr bool operator==(Capabilities, Capabilities) = default;

  private:
    unsigned bits_ = 0;
};

/// The real (or simulated) desktop: pointer, keyboard and other programs' windows.
///
/// Not every desktop can do everything. So a back end declares its capabilities(), and the
/// program asks them before it offers the pointer panels, the stop key and F10 to F12, window
/// commands by title, RECORD, or characters that need keys bound for them; a feature the
/// desktop cannot serve says so in the status bar instead of acting on meaningless answers.
/// This is the seam a Wayland back end needs: a compositor lets a client send keys and pointer
/// moves through its virtual devices, but keeps the pointer's place, other windows' keys and
/// titles and the raw input to itself unless it offers a protocol for them, and a virtual
/// keyboard brings its own keymap instead of changing the user's. Such a back end implements
/// every method and declares only what its compositor really serves.
class Desktop {
  public:
    virtual ~Desktop() = default;

    /// What this desktop can do; the program asks before offering a feature that needs it.
    virtual Capabilities capabilities() const = 0;

    /// The pointer's position in screen pixels.
    virtual Point cursorPos() = 0;
    /// Warps the pointer to a pixel of the screen.
    virtual void setCursorPos(Point p) = 0;
    /// Sends one mouse event; with MouseFlag::AbsoluteMove, x and y are normalised coordinates.
    virtual void mouseEvent(unsigned flags, int x, int y) = 0;
    /// Sends a key going down (up false) or up (up true), by virtual-key code. Key events
    /// may be held back and sent together: flush() sends them.
    virtual void keyEvent(int virtualKey, bool up) = 0;
    /// Sends every event held back so far; a burst of keys ends with it.
    virtual void flush() {}
    /// Types one character, a Unicode code point, as itself on the keyboard layout in use:
    /// the key that makes it with the Shift or AltGr level it needs, whatever CAPS LOCK
    /// says; a character that no key makes is typed through a key set aside for it. Keys the
    /// run holds (Shift, Ctrl, Alt) apply on top, as when the user holds them. The events
    /// may be held back until flush().
    virtual void typeCharacter(char32_t c) = 0;
    /// Whether a key of the layout in use types the character, at its Shift or AltGr level;
    /// one that none types needs a key bound for it (Capability::KeymapChanges). Asked of a
    /// desktop that cannot bind keys, which answers from its layout.
    virtual bool layoutTypes(char32_t c) {
        (void)c;
        return true;
    }
    /// Before a burst: every character it will type, so that keys for the ones no key of
    /// the layout makes are set aside at once, not one at a time while typing.
    virtual void prepareTyping(std::u32string_view characters) { (void)characters; }
    /// Bit 15 set when the key is down now, bit 0 set when it was pressed since the last
    /// query of that key; any non-zero value means "pressed".
    virtual std::uint16_t asyncKeyState(int virtualKey) = 0;
    /// Asks to be told as it happens whenever the user presses or lets go of a key (which), and
    /// whenever the pointer moves (by anyone), so that whoever watches them can rest while
    /// nothing changes. False when this desktop cannot tell: then they must be looked at on a
    /// timer. The program's own synthesized keys are not told.
    virtual bool addInputListener(std::function<void(InputChange)> listener) {
        (void)listener;
        return false;
    }
    /// Gives the key to this program alone, from every keyboard and with any modifiers, until
    /// each "on" is ended by an "off" (counted): the stop key during a run or a recording.
    /// The window with the focus does not get it then; the program's own presses of it still
    /// go there. Every other key is only listened to, never taken.
    virtual void takeKey(int virtualKey, bool on) {
        (void)virtualKey;
        (void)on;
    }
    /// The hot keys this desktop can give to the program alone (Capability::HotKeyGrabs),
    /// owned by the desktop and living as long as it; nullptr on a desktop that cannot.
    virtual KeyGrabs* keyGrabs() { return nullptr; }
    /// Whether the pointer's moves are told to the listeners (at first they are). A watcher
    /// that looks at the pointer by itself for a while turns them off meanwhile: every move
    /// told costs the server and the program an event, and a run makes thousands a second.
    virtual void tellPointerMoves(bool on) { (void)on; }
    /// Size of the primary screen in pixels.
    virtual Size screenSize() = 0;
    /// The longest time between the two clicks of a double click, in ms.
    virtual int doubleClickTime() = 0;

    /// The first top-level window whose caption equals the text exactly, or 0.
    virtual WindowId findWindow(const std::string& caption) = 0;
    /// The window that has the keyboard focus, or 0.
    virtual WindowId foregroundWindow() = 0;
    /// Brings the window to the front and gives it the focus.
    virtual bool setForegroundWindow(WindowId w) = 0;
    virtual void showWindow(WindowId w, ShowCommand command) = 0;
    /// Moves and sizes the window's outer frame and puts it at the bottom of the stack.
    virtual void moveWindowToBottom(WindowId w, Rect frame) = 0;
    /// Asks the window to close, as its close button would.
    virtual void closeWindow(WindowId w) = 0;
    /// The window's outer frame; nothing when the window does not exist.
    virtual std::optional<Rect> windowRect(WindowId w) = 0;
    /// The top-level window under a screen pixel, or 0.
    virtual WindowId windowFromPoint(Point p) = 0;
    /// The caption of a window, empty when it has none.
    virtual std::string windowText(WindowId w) = 0;
};

}  // namespace quorvin
