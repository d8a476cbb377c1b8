#include "recording/KeyText.h"

#include <cctype>

#include "core/Text.h"

namespace quorvin {

namespace {

struct NamedKey {
    int virtualKey;
    char code;
    bool hasRelease;
};

// The keys a recording writes by their code letter: "%" + letter down, "$" + letter up.
constexpr NamedKey kNamedKeys[] = {
    {18, 'a', true}, {17, 'c', true}, {27, 'e', true},  {13, 'r', true},
    {16, 's', true}, {46, 'd', true}, {20, 'l', false}, {35, 'n', true},
    {36, 'h', true}, {33, 'u', true}, {34, 'j', true},  {38, ';', true},
    {40, '.', true}, {37, ',', true}, {39, '/', true},  {91, 'w', true},
};
constexpr int kF1 = 112, kF12 = 123;

}  // namespace

std::string keyText(int virtualKey, bool down, const std::function<char(int)>& characterOf) {
    for (const auto& key : kNamedKeys) {
        if (key.virtualKey != virtualKey) continue;
        if (down) return std::string("%") + key.code;
        return key.hasRelease ? std::string("$") + key.code : std::string();
    }
    if (virtualKey >= kF1 && virtualKey <= kF12) {
        return down ? "%F" + text::decimal(virtualKey - kF1 + 1) : std::string();
    }
    if (down) return {};
    const char c = characterOf ? characterOf(virtualKey) : 0;
    if (c == 0) return {};
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
}

}  // namespace quorvin
