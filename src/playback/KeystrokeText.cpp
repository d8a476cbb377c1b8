#include "playback/KeystrokeText.h"

#include <cctype>

namespace quorvin {

namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

constexpr int kFunctionKeyBase = 111;  // F1 is 112
constexpr int kCapsLock = 20;

}  // namespace

bool isKeyCode(char c) {
    return std::string_view("acerstdlbnhuj;.,/fw").find(lower(c)) != std::string_view::npos;
}

std::vector<KeyAction> parseKeystrokes(std::string_view text) {
    using Kind = KeyAction::Kind;
    std::vector<KeyAction> actions;
    actions.reserve(text.size());
    char prefix = 0;  // a "%" or "$" read and not yet used
    for (std::size_t p = 0; p < text.size(); ++p) {
        const char ch = text[p];
        if (!prefix && (ch == '%' || ch == '$')) {
            prefix = ch;
            continue;
        }
        if (!prefix || !isKeyCode(ch)) {
            if (prefix) actions.push_back({Kind::Character, prefix});
            actions.push_back({Kind::Character, ch});
            prefix = 0;
            continue;
        }
        const char code = lower(ch);
        if (code == 'l') {
            actions.push_back({Kind::Tap, 0, kCapsLock});
        } else if (code == 'f') {
            // A function key takes the digit after it; without one, nothing is pressed and
            // the next character is read as usual.
            if (p + 1 < text.size() && isDigit(text[p + 1])) {
                actions.push_back({Kind::Tap, 0, kFunctionKeyBase + (text[p + 1] - '0')});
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
