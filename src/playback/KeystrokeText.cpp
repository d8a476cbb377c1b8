#include "playback/KeystrokeText.h"

#include <cctype>

#include "platform/Utf8.h"

namespace quorvin {

namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool isKeyCode(char c) {
    return isCodeCharacter(lower(c));
}

std::vector<KeyAction> parseKeystrokes(std::string_view text) {
    using Kind = KeyAction::Kind;
    std::vector<KeyAction> actions;
    actions.reserve(text.size());
    char32_t prefix = 0;  // a "%" or "$" read and not yet used
    std::size_t p = 0;
    while (p < text.size()) {
        // The codes are ASCII, so a byte of a multi-byte character is never taken for one.
        const char32_t ch = utf8::next(text, p);
        if (!prefix && (ch == '%' || ch == '$')) {
            prefix = ch;
            continue;
        }
        if (!prefix || ch > 0x7F || !isKeyCode(static_cast<char>(ch))) {
            if (prefix) actions.push_back({Kind::Character, prefix});
            actions.push_back({Kind::Character, ch});
            prefix = 0;
            continue;
        }
        const char code = lower(static_cast<char>(ch));
        if (code == kCapsLockCode) {
            actions.push_back({Kind::Tap, 0, kCapsLockKey});
        } else if (code == kFunctionKeyCode) {
            // A function key takes the digit after it; without one, nothing is pressed and
            // the next character is read as usual.
            if (p < text.size() && isDigit(text[p])) {
                actions.push_back({Kind::Tap, 0, kFunctionKeyBase + (text[p] - '0')});
                ++p;
            }
        } else {
            for (const auto& k : kHeldKeys) {
                if (k.code == code)
                    actions.push_back(
                        {prefix == '$' ? Kind::Release : Kind::Press, 0, k.virtualKey});
            }
        }
        prefix = 0;
    }
    if (prefix) actions.push_back({Kind::Character, prefix});
    return actions;
}

}  // namespace quorvin
