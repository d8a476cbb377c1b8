#pragma once

#include <optional>
#include <string>

namespace quorvin::sim {

/// The keyboard layouts the simulated desktop knows: the US layout, and the German one for
/// a layout whose punctuation sits elsewhere, needs AltGr, and has dead keys.
enum class SimLayout { Us, German };

/// The key that types a character on a layout, and the levels it needs.
struct SimKeystroke {
    int virtualKey = 0;
    bool shift = false;
    bool altGr = false;
};

/// The AltGr key's virtual-key code (the right-hand Alt key).
inline constexpr int kAltGrKey = 0xA5;

/// How a character is typed on the layout; nothing when no key makes it (or only a dead
/// key: "^" and "`" on the German layout).
std::optional<SimKeystroke> simKeystroke(SimLayout layout, char32_t c);
/// The character a key types on the layout without Shift, as UTF-8; empty for none.
std::string simKeyCharacter(SimLayout layout, int virtualKey);

}  // namespace quorvin::sim
