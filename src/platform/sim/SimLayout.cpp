#include "platform/sim/SimLayout.h"

#include <array>

#include "platform/UsLayout.h"
#include "platform/Utf8.h"

namespace quorvin::sim {

namespace {

struct GermanKey {
    char32_t c;
    int virtualKey;
    bool shift, altGr;
};

// The German layout's keys other than the letters: by the key's virtual-key code, as its
// labels name them.
constexpr std::array<GermanKey, 46> kGermanKeys{{
    {U'1', '1', false, false},     {U'!', '1', true, false},      {U'2', '2', false, false},
    {U'"', '2', true, false},      {U'\u00B2', '2', false, true}, {U'3', '3', false, false},
    {U'\u00A7', '3', true, false}, {U'\u00B3', '3', false, true}, {U'4', '4', false, false},
    {U'$', '4', true, false},      {U'5', '5', false, false},     {U'%', '5', true, false},
    {U'6', '6', false, false},     {U'&', '6', true, false},      {U'7', '7', false, false},
    {U'/', '7', true, false},      {U'{', '7', false, true},      {U'8', '8', false, false},
    {U'(', '8', true, false},      {U'[', '8', false, true},      {U'9', '9', false, false},
    {U')', '9', true, false},      {U']', '9', false, true},      {U'0', '0', false, false},
    {U'=', '0', true, false},      {U'}', '0', false, true},      {U'\u00DF', 0xDB, false, false},
    {U'?', 0xDB, true, false},     {U'\\', 0xDB, false, true},    {U'+', 0xBB, false, false},
    {U'*', 0xBB, true, false},     {U'~', 0xBB, false, true},     {U'#', 0xBF, false, false},
    {U'\'', 0xBF, true, false},    {U',', 0xBC, false, false},    {U';', 0xBC, true, false},
    {U'.', 0xBE, false, false},    {U':', 0xBE, true, false},     {U'-', 0xBD, false, false},
    {U'_', 0xBD, true, false},     {U'<', 0xE2, false, false},    {U'>', 0xE2, true, false},
    {U'|', 0xE2, false, true},     {U'@', 'Q', false, true},      {U'\u20AC', 'E', false, true},
    {U' ', 0x20, false, false},
}};

// The German umlauts, plain and with Shift, on the keys right of the letters.
struct Umlaut {
    char32_t plain, shifted;
    int virtualKey;
};
constexpr std::array<Umlaut, 3> kUmlauts{{
    {U'\u00FC', U'\u00DC', 0xBA},
    {U'\u00F6', U'\u00D6', 0xC0},
    {U'\u00E4', U'\u00C4', 0xDE},
}};

std::optional<SimKeystroke> usKeystroke(char32_t c) {
    if (c > 0x7F) return std::nullopt;
    const int scan = usLayoutKeyScan(static_cast<char>(c));
    if (scan < 0) return std::nullopt;
    return SimKeystroke{scan & 0xFF, (scan & 0x100) != 0, false};
}

std::optional<SimKeystroke> germanKeystroke(char32_t c) {
    if (c >= U'a' && c <= U'z') return SimKeystroke{static_cast<int>(c - U'a' + 'A')};
    if (c >= U'A' && c <= U'Z') return SimKeystroke{static_cast<int>(c), true, false};
    for (const auto& u : kUmlauts) {
        if (c == u.plain) return SimKeystroke{u.virtualKey};
        if (c == u.shifted) return SimKeystroke{u.virtualKey, true, false};
    }
    for (const auto& k : kGermanKeys) {
        if (k.c == c) return SimKeystroke{k.virtualKey, k.shift, k.altGr};
    }
    // Controls type as on every layout.
    if (c == U'\t' || c == U'\r' || c == U'\n' || c == U'\b' || c == 0x1B) return usKeystroke(c);
    return std::nullopt;
}

}  // namespace

std::optional<SimKeystroke> simKeystroke(SimLayout layout, char32_t c) {
    return layout == SimLayout::Us ? usKeystroke(c) : germanKeystroke(c);
}

std::string simKeyCharacter(SimLayout layout, int virtualKey) {
    if (layout == SimLayout::Us) {
        const char c = usLayoutCharacter(virtualKey);
        return c ? std::string(1, c) : std::string();
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') return std::string(1, char(virtualKey - 'A' + 'a'));
    for (const auto& u : kUmlauts) {
        if (u.virtualKey == virtualKey) return utf8::encode(u.plain);
    }
    for (const auto& k : kGermanKeys) {
        if (k.virtualKey == virtualKey && !k.shift && !k.altGr) return utf8::encode(k.c);
    }
    return {};
}

}  // namespace quorvin::sim
