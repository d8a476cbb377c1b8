#include "playback/Keystrokes.h"

#include <array>
#include <cctype>

#include "core/ErrorLog.h"
#include "core/StatusLine.h"
#include "core/StepList.h"
#include "core/Text.h"
#include "platform/Dialogs.h"
#include "platform/VirtualKeys.h"
#include "playback/InputSender.h"
#include "playback/Waiter.h"

namespace quorvin {

namespace {

struct KeyCode {
    char code;
    const char* name;
    int vk;
};

// The keys pressed with "%" and released with "$".
constexpr std::array<KeyCode, 17> kKeyCodes{{
    {'a', "Alt", 18},
    {'c', "Ctrl", 17},
    {'e', "Escape", 27},
    {'r', "Return", 13},
    {'s', "Shift", 16},
    {'t', "Tab", 9},
    {'d', "Delete", 46},
    {'b', "Backspace", 8},
    {'n', "End", 35},
    {'h', "Home", 36},
    {'u', "Page Up", 33},
    {'j', "Page Down", 34},
    {';', "Up Arrow", 38},
    {'.', "Down Arrow", 40},
    {',', "Left Arrow", 37},
    {'/', "Right Arrow", 39},
    {'w', "Windows Key", 91},
}};

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

int count(const std::string& text, char prefix, char code) {
    int n = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == prefix && text[i + 1] == code) ++n;
    }
    return n;
}

}  // namespace

Keystrokes::Keystrokes(InputSender& input, Waiter& waiter, StatusLine& status, Dialogs& dialogs,
                       ErrorLog& log, std::string title,
                       std::function<std::function<void()>()> suspendKeyboardTimers)
    : input_(input),
      waiter_(waiter),
      status_(status),
      dialogs_(dialogs),
      log_(log),
      title_(std::move(title)),
      suspendKeyboardTimers_(std::move(suspendKeyboardTimers)) {}

bool Keystrokes::isKeyCode(char c) {
    return std::string_view("acerstdlbnhuj;.,/fw").find(lower(c)) != std::string_view::npos;
}

void Keystrokes::keyType(const std::string& text) {
    waiter_.pause(0.2);
    const auto restore = suspendKeyboardTimers_ ? suspendKeyboardTimers_() : nullptr;
    for (std::size_t p = 0; p < text.size(); ++p) p = keySend(text, p);
    // A prefix with nothing after it is typed as itself: "100%" types the percent sign, and
    // nothing is carried over into the next text.
    if (!pendingPrefix.empty()) {
        typeCharacter(pendingPrefix[0]);
        pendingPrefix.clear();
    }
    input_.flush();
    if (restore) restore();
}

void Keystrokes::typeCharacter(char c) {
    const int vk = input_.desktop().vkKeyScan(c) & 0xFF;
    const bool shifted = kShiftedChars.find(c) != std::string_view::npos;
    if (shifted) input_.key(vk::Shift, false);
    input_.key(vk, false);
    input_.key(vk, true);
    if (shifted) input_.key(vk::Shift, true);
}

void Keystrokes::sendCode(char code, const std::string& text, std::size_t& p) {
    const char c = lower(code);
    if (c == 'l') {
        input_.key(vk::Capital, false);
        input_.key(vk::Capital, true);
    } else if (c == 'f') {
        if (p + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[p + 1]))) {
            const int key = 111 + (text[p + 1] - '0');
            input_.key(key, false);
            input_.key(key, true);
            ++p;
        }
    } else {
        for (const auto& k : kKeyCodes) {
            if (k.code == c) input_.key(k.vk, pendingPrefix == "$");
        }
    }
}

std::size_t Keystrokes::keySend(const std::string& text, std::size_t p) {
    try {
        const char ch = text[p];
        if (pendingPrefix.empty() && (ch == '%' || ch == '$')) {
            pendingPrefix = std::string(1, ch);
            return p;
        }
        if (!pendingPrefix.empty() && isKeyCode(ch)) {
            sendCode(ch, text, p);
            pendingPrefix.clear();
            return p;
        }
        if (!pendingPrefix.empty()) {
            typeCharacter(pendingPrefix[0]);
            pendingPrefix.clear();
        }
        typeCharacter(ch);
    } catch (const std::exception& e) {
        log_.logCurrent(e, "KeySend", 1);
    }
    return p;
}

std::string Keystrokes::repeatText(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

std::string Keystrokes::report(const std::string& text) const {
    std::string out;
    for (const auto& k : kKeyCodes) {
        const int pressed = count(text, '%', k.code), released = count(text, '$', k.code);
        if (pressed == released) continue;
        std::string name = k.name;
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out += "\r\n" + name + ": Pressed " + std::to_string(pressed) + "| Released " +
               std::to_string(released);
    }
    return out;
}

std::string Keystrokes::fix(std::string text) const {
    const std::string original = text;
    for (const auto& k : kKeyCodes) {
        const int pressed = count(original, '%', k.code), released = count(original, '$', k.code);
        if (released > pressed) text += repeatText(std::string("%") + k.code, released - pressed);
        if (pressed > released) text += repeatText(std::string("$") + k.code, pressed - released);
    }
    return text;
}

std::string Keystrokes::runTest(const std::string& text, bool automatic) {
    try {
        if (text.find("%win") != std::string::npos) return text;
        if (automatic) {
            status_.show(
                "Please re-check the text, as it's possible the keys were not released at the "
                "right time.",
                false, true);
            return fix(text);
        }
        const std::string found = report(text);
        if (found.empty()) return text;
        const auto answer =
            dialogs_.messageBox(found + "\r\n\r\nPress Yes to fix (might yield unwanted results!)",
                                MessageButtons::YesNo, MessageIcon::None, title_);
        return answer == MessageAnswer::Yes ? runTest(text, true) : text;
    } catch (const std::exception& e) {
        log_.logCurrent(e, "RunTest", 1);
        return text;
    }
}

void Keystrokes::checkRecordedTexts(StepList& steps) {
    for (int r = 0; r < steps.count(); ++r) {
        steps.setCell(r, ColAdditional, runTest(steps.cell(r, ColAdditional), true));
    }
}

}  // namespace quorvin
