#pragma once

#include <array>
#include <memory>
#include <string>

// xkbcommon's types, declared here so that this header brings in none of its names.
struct xkb_context;
struct xkb_keymap;
struct xkb_state;
struct xkb_compose_table;
struct xkb_compose_state;

namespace quorvin::x11 {

/// What one key press was: the virtual-key code the recording knows it by and what it typed.
struct TranslatedKey {
    int virtualKey = 0;  ///< 0: a key the recording leaves out
    std::string text;    ///< UTF-8; empty when it typed nothing
};

/// Follows the keyboard through every key going down and up, in order, as a recording sees
/// them, and says at each press what the key typed in the whole state of that moment: the
/// Shift, AltGr (level three and five), the layout group, CAPS LOCK and NUM LOCK held or
/// locked then, and the dead keys before it (the compose sequences of the locale). The
/// modifiers that a recording writes as keys of their own (Shift, Ctrl, Alt, the Windows key)
/// are left out of the text: they are played around it.
class X11KeyTranslator {
  public:
    /// The keyboard of a keymap, with these modifiers and this group locked now (XKB's
    /// real-modifier mask and group number), and the compose sequences of the locale (the
    /// environment's when empty). Takes over the keymap's reference.
    X11KeyTranslator(xkb_keymap* keymap, unsigned lockedMods, unsigned lockedGroup,
                     const std::string& locale);
    ~X11KeyTranslator();
    X11KeyTranslator(const X11KeyTranslator&) = delete;
    X11KeyTranslator& operator=(const X11KeyTranslator&) = delete;

    /// The keyboard of an X display, read from the server with what it has locked now;
    /// nullptr when the server has no XKB or the keymap cannot be read.
    static std::unique_ptr<X11KeyTranslator> fromDisplay(const std::string& displayName);

    /// The layout group the server says the next key goes down in (from its event): a
    /// layout switcher locks the group without a key that could be followed.
    void followGroup(unsigned group);
    /// A key going down. virtualKeyOfKey: the code the recording knows the key by, from its
    /// first level (0 for none); a key without one that typed a character gets its number.
    TranslatedKey press(unsigned keycode, int virtualKeyOfKey);
    /// A key going up: the virtual-key code its press had (virtualKeyOfKey when its press
    /// came before the recording).
    int release(unsigned keycode, int virtualKeyOfKey);

  private:
    std::string textOf(unsigned keycode, unsigned long fullSym) const;
    std::string composed(unsigned long sym, bool& handled);

    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;    ///< the keyboard as the recording follows it
    xkb_state* scratch_ = nullptr;  ///< the same without the modifiers played as keys
    xkb_compose_table* composeTable_ = nullptr;
    xkb_compose_state* compose_ = nullptr;
    unsigned keyModsMask_ = 0;               ///< Shift, Ctrl, Alt and the Windows key's mods
    std::array<int, 256> pressedAs_{};  ///< each key's code at its press
};

}  // namespace quorvin::x11
