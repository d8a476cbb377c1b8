#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Xlib's display and XKB's keyboard description, declared here so that this header does not
// bring in Xlib's macros.
typedef struct _XDisplay Display;
typedef struct _XkbDesc* XkbDescPtr;

namespace quorvin::x11 {

/// How one character is typed: the key, the layout group it is on, and the modifier keys to
/// hold while it goes down.
struct KeyChoice {
    unsigned keycode = 0;
    int group = 0;
    bool shift = false;
    bool levelThree = false;  ///< AltGr
};

/// The keyboard map as XKB has it, read again whenever it changes: which key, group and level
/// type each character, given the modifiers locked now (CAPS LOCK, NUM LOCK). Characters that
/// no key makes are bound to spare keys (keys the map leaves empty) for a burst, all at once,
/// and the spare keys are emptied again by unbindSpares() and at the end.
class X11HeldRecord;

class X11Keymap {
  public:
    /// record, when given, is told of every binding before it is made.
    explicit X11Keymap(Display* display, X11HeldRecord* record = nullptr);
    ~X11Keymap();
    X11Keymap(const X11Keymap&) = delete;
    X11Keymap& operator=(const X11Keymap&) = delete;

    /// The map changed (a mapping notification): it is read again before its next use.
    void invalidate() { stale_ = true; }
    /// Readies a burst that types these characters: reads the map and the keyboard's state,
    /// ends a latched modifier (it would change the first character), and binds spare keys
    /// to the characters that no key makes, in the order they come, as many as there are
    /// spare keys for. A later call binds the next ones in place of those no longer needed.
    void prepare(std::u32string_view characters);
    /// During a burst: binds spare keys to the next characters that no key makes, in place
    /// of those no longer needed, keeping the state read when the burst was prepared (the
    /// group the burst has locked since is not the user's).
    void bindNext(std::u32string_view characters);
    /// During a burst: reads again the modifiers locked now (the burst has pressed CAPS
    /// LOCK or NUM LOCK itself), so that the characters after it are still typed as
    /// themselves.
    void readLocks();
    /// How to type a character with the map as prepared; nothing when no key makes it.
    std::optional<KeyChoice> choose(char32_t c);
    unsigned shiftKeycode() const { return shiftKeycode_; }
    unsigned levelThreeKeycode() const { return levelThreeKeycode_; }
    /// The group the user had locked when the burst was prepared.
    int userGroup() const { return userGroup_; }
    /// Whether spare keys are bound now.
    bool hasBindings() const { return !bound_.empty(); }
    /// Whether the map has keys to bind characters to at all.
    bool hasSpareKeys() const { return !spares_.empty(); }
    /// Called before a spare key that is bound is bound to another character: the keys
    /// typed with it must have been read first.
    void setBeforeRebinding(std::function<void()> wait) { beforeRebinding_ = std::move(wait); }
    /// Empties the spare keys again.
    void unbindSpares();

  private:
    struct Place {
        unsigned keycode;
        int group, level;
    };
    void read();
    void index();
    void findModifierKeys();
    int levelOf(unsigned keycode, int group, unsigned mods) const;
    int effectiveGroup(unsigned keycode, int group) const;
    std::optional<KeyChoice> best(char32_t c) const;
    void bindAhead(std::u32string_view characters);
    /// A spare key's keysyms as the core map lists them: two levels of four groups.
    using SpareSyms = std::array<unsigned long, 8>;
    void changeMapping(const std::vector<std::pair<unsigned, SpareSyms>>& keys);

    Display* display_;
    X11HeldRecord* record_;
    XkbDescPtr xkb_ = nullptr;
    bool stale_ = true;
    int userGroup_ = 0;
    unsigned lockedMods_ = 0;
    unsigned shiftKeycode_ = 0, levelThreeKeycode_ = 0, levelThreeMask_ = 0;
    std::unordered_map<char32_t, std::vector<Place>> places_;
    std::unordered_map<char32_t, std::optional<KeyChoice>> choices_;
    std::vector<unsigned> spares_;                   // keys the map left empty, bound or not
    std::unordered_map<unsigned, SpareSyms> bound_;  // by spare key
    std::function<void()> beforeRebinding_;
};

/// The keysym that types a code point: the layout's own name for it where X has one, the
/// Unicode keysym otherwise; Return for CR and LF, 0 for none.
unsigned long keysymForCodePoint(char32_t c);
/// Whether a keysym types a printable character (the keypad's aside).
bool keysymTypesCharacter(unsigned long sym);

}  // namespace quorvin::x11
