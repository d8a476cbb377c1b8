#include "recording/KeyText.h"

#include <cctype>

#include "core/KeyCodes.h"
#include "core/Text.h"

namespace quorvin {

namespace {

constexpr int kF1 = 112, kF12 = 123;

}  // namespace

std::string keyText(int virtualKey, bool down, const std::function<std::string(int)>& characterOf) {
    if (virtualKey == kCapsLockKey) return down ? std::string("%") + kCapsLockCode : "";
    for (const auto& key : kHeldKeys) {
        // Tab is recorded as the character it types; Backspace edits the text instead.
        if (key.virtualKey != virtualKey || key.code == 't' || key.code == 'b') continue;
        return std::string(down ? "%" : "$") + key.code;
    }
    if (virtualKey >= kF1 && virtualKey <= kF12) {
        return down ? "%F" + text::decimal(virtualKey - kF1 + 1) : std::string();
    }
    if (down) return {};
    std::string c = characterOf ? characterOf(virtualKey) : std::string();
    if (c.size() == 1) c[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(c[0])));
    return c;
}

}  // namespace quorvin
