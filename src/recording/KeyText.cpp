#include "recording/KeyText.h"

#include "core/keys/KeyCodes.h"
#include "core/base/Text.h"

namespace quorvin {

namespace {

constexpr int kF1 = kFunctionKeyBase + 1, kF12 = kFunctionKeyBase + 12;

}  // namespace

std::string keyText(int virtualKey, bool down, std::string_view typed) {
    if (virtualKey == kCapsLockKey) return down ? std::string("%") + kCapsLockCode : "";
    for (const auto& key : kHeldKeys) {
        // Tab is recorded as the character it types; Backspace edits the text instead.
        if (key.virtualKey != virtualKey || key.code == 't' || key.code == 'b') continue;
        return std::string(down ? "%" : "$") + key.code;
    }
    if (virtualKey >= kF1 && virtualKey <= kF12) {
        return down ? "%F" + text::decimal(virtualKey - kF1 + 1) : std::string();
    }
    // Taken at the press, with the keyboard state of that moment: a Shift let go before
    // the key comes up (rollover) still made the capital, and stands before the "$s".
    return down ? std::string(typed) : std::string();
}

}  // namespace quorvin
