#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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

    /// Another program gave keys new keysyms through the core map (xdotool binds a spare key
    /// to a character that no key makes, just before it presses the key): from the first
    /// key on, perKey keysyms for each of count keys. Those keys type them from now on.
    void remap(unsigned firstKeycode, unsigned count, unsigned perKey,
               const std::uint32_t* keysyms);
    /// The layout group the server says the next key goes down in (from its event): a
    /// layout switcher locks the group without a key that could be followed.
    void followGroup(unsigned group);
    /// A key going down, with the virtual-key code the recording knows it by: the code of
    /// its first level's keysym (letters, digits, the named keys), else of what it typed
    /// (the keypad's digits under NUM LOCK), else, when it typed a character, its number.
    TranslatedKey press(unsigned keycode);
    /// A key going up: the virtual-key code its press had, or its first level's when its
    /// press came before the recording.
    int release(unsigned keycode);

  private:
    std::string textOf(unsigned keycode, unsigned long fullSym) const;
    /// A key of the core map's own: its keysym with the Shift held now, by the core rule
    /// (the second keysym with Shift, the first when there is no second).
    unsigned long remappedSym(const std::vector<std::uint32_t>& syms) const;
    /// The code of a key's first level in the first group, 0 for none.
    int firstLevelCode(unsigned keycode) const;
    /// What the compose sequence makes of the keysym: the text it completes, empty for a
    /// dead key or a cancelled sequence; nothing when no sequence takes the key.
    std::optional<std::string> composed(unsigned long sym);

    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;    ///< the keyboard as the recording follows it
    xkb_state* scratch_ = nullptr;  ///< the same without the modifiers played as keys
    xkb_compose_table* composeTable_ = nullptr;
    xkb_compose_state* compose_ = nullptr;
    unsigned keyModsMask_ = 0;          ///< Shift, Ctrl, Alt and the Windows key's mods
    std::array<int, 256> pressedAs_{};  ///< each key's code at its press
    /// Keys given other keysyms since the keymap was read, by keycode: their first group's.
    std::unordered_map<unsigned, std::vector<std::uint32_t>> remapped_;
};

}  // namespace quorvin::x11
