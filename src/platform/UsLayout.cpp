#include "platform/UsLayout.h"

#include <string_view>

namespace quorvin {

namespace {

struct Punct {
    char plain, shifted;
    int vk;
};

// The keys of the US layout that type punctuation, plain and with Shift.
constexpr Punct kPunct[] = {
    {'`', '~', 0xC0}, {'-', '_', 0xBD},  {'=', '+', 0xBB}, {'[', '{', 0xDB},
    {']', '}', 0xDD}, {'\\', '|', 0xDC}, {';', ':', 0xBA}, {'\'', '"', 0xDE},
    {',', '<', 0xBC}, {'.', '>', 0xBE},  {'/', '?', 0xBF},
};
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
constexpr int kShift = 0x100;

}  // namespace

int usLayoutKeyScan(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (c >= 'A' && c <= 'Z') return kShift | c;
    if (c >= '0' && c <= '9') return c;
    if (const auto at = kShiftedDigits.find(c); at != std::string_view::npos) {
        return kShift | static_cast<int>('0' + at);
    }
    for (const auto& p : kPunct) {
        if (c == p.plain) return p.vk;
        if (c == p.shifted) return kShift | p.vk;
    }
    switch (c) {
        case ' ':
            return 0x20;
        case '\t':
            return 0x09;
        case '\r':
            return 0x0D;
        case '\n':
            return 0x20D;  // Ctrl+Return
        case '\b':
            return 0x08;
        case 0x1B:
            return 0x1B;
        default:
            return -1;
    }
}

char usLayoutCharacter(int virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<char>(virtualKey - 'A' + 'a');
    if (virtualKey >= '0' && virtualKey <= '9') return static_cast<char>(virtualKey);
    if (virtualKey >= 0x60 && virtualKey <= 0x69) return static_cast<char>('0' + virtualKey - 0x60);
    for (const auto& p : kPunct) {
        if (virtualKey == p.vk) return p.plain;
    }
    switch (virtualKey) {
        case 0x20:
            return ' ';
        case 0x09:
            return '\t';
        case 0x6A:
            return '*';
        case 0x6B:
            return '+';
        case 0x6D:
            return '-';
        case 0x6E:
            return '.';
        case 0x6F:
            return '/';
        default:
            return 0;
    }
}

}  // namespace quorvin
