#include "core/hotkeys/KeyComboText.h"

#include <array>
#include <cctype>

#include "core/base/Text.h"
#include "core/keys/KeyCodes.h"

namespace quorvin {

namespace {

struct NamedKey {
    int code;
    const char* name;
};

// The keys the held-key table has no name for; letters, digits and F1 to F24 are counted.
constexpr std::array<NamedKey, 11> kOtherKeys{{
    {0x20, "Space"},
    {0x13, "Pause"},
    {0x2C, "Print Screen"},
    {0x2D, "Insert"},
    {0x5D, "Menu"},
    {0x6A, "Num *"},
    {0x6B, "Num +"},
    {0x6D, "Num -"},
    {0x6E, "Num ."},
    {0x6F, "Num /"},
    {0x0C, "Num Clear"},
}};

// Other names the user may write for a key.
constexpr std::array<NamedKey, 7> kAliases{{
    {0x0D, "Enter"},
    {0x1B, "Esc"},
    {0x25, "Left"},
    {0x26, "Up"},
    {0x27, "Right"},
    {0x28, "Down"},
    {0x2E, "Del"},
}};

constexpr int kDigit0 = 0x30, kLetterA = 0x41, kNumpad0 = 0x60, kF1 = 0x70;
constexpr int kFunctionKeys = 24;

// The held keys that are modifiers: a hot key's modifiers are flags, not its key.
bool isModifier(int code) {
    return code == 0x10 || code == 0x11 || code == 0x12 || code == 0x5B || code == 0x5C;
}

// A name as names are compared: lower case, without blanks.
std::string folded(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c != ' ' && c != '\t')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

enum class Modifier { None, Ctrl, Alt, Shift, Super };

Modifier modifierOf(std::string_view part) {
    const std::string f = folded(part);
    if (f == "ctrl" || f == "control") return Modifier::Ctrl;
    if (f == "alt") return Modifier::Alt;
    if (f == "shift") return Modifier::Shift;
    if (f == "super" || f == "win") return Modifier::Super;
    return Modifier::None;
}

// Sets the modifier's flag; false when it was set already.
bool setModifier(KeyCombo& combo, Modifier m) {
    bool& flag = m == Modifier::Ctrl    ? combo.ctrl
                 : m == Modifier::Alt   ? combo.alt
                 : m == Modifier::Shift ? combo.shift
                                        : combo.super;
    if (flag) return false;
    flag = true;
    return true;
}

}  // namespace

std::string hotKeyName(int code) {
    if (code >= kDigit0 && code <= kDigit0 + 9) return std::string(1, static_cast<char>(code));
    if (code >= kLetterA && code < kLetterA + 26) return std::string(1, static_cast<char>(code));
    if (code >= kNumpad0 && code <= kNumpad0 + 9) return "Num " + text::decimal(code - kNumpad0);
    if (code >= kF1 && code < kF1 + kFunctionKeys) return "F" + text::decimal(code - kF1 + 1);
    if (isModifier(code)) return {};
    for (const auto& k : kHeldKeys) {
        if (k.virtualKey == code) return k.name;
    }
    for (const auto& k : kOtherKeys) {
        if (k.code == code) return k.name;
    }
    return {};
}

int hotKeyCode(std::string_view name) {
    const std::string want = folded(name);
    if (want.empty()) return 0;
    // Every key with a name is below 0x100: the names are looked up by their keys.
    for (int code = 1; code < 0x100; ++code) {
        const std::string n = hotKeyName(code);
        if (!n.empty() && folded(n) == want) return code;
    }
    for (const auto& k : kAliases) {
        if (folded(k.name) == want) return k.code;
    }
    return 0;
}

std::string comboText(const KeyCombo& combo) {
    const std::string key = hotKeyName(combo.key);
    if (key.empty()) return {};
    std::string out;
    if (combo.ctrl) out += "Ctrl+";
    if (combo.alt) out += "Alt+";
    if (combo.shift) out += "Shift+";
    if (combo.super) out += "Super+";
    return out + key;
}

std::optional<KeyCombo> parseCombo(std::string_view text) {
    KeyCombo combo;
    // Modifiers come first, each followed by "+"; the rest is the key's name, which may hold
    // a "+" of its own ("Num +").
    for (auto plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+')) {
        const Modifier m = modifierOf(text.substr(0, plus));
        if (m == Modifier::None) break;
        if (!setModifier(combo, m)) return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    combo.key = hotKeyCode(text);
    if (combo.key == 0) return std::nullopt;
    return combo;
}

}  // namespace quorvin
