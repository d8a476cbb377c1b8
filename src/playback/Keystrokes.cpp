#include "playback/Keystrokes.h"

#include <array>
#include <cctype>

#include "core/base/DesktopLimits.h"
#include "core/base/ErrorLog.h"
#include "core/state/StatusLine.h"
#include "core/steps/StepList.h"
#include "core/base/Text.h"
#include "platform/Dialogs.h"
#include "platform/VirtualKeys.h"
#include "playback/InputSender.h"
#include "playback/KeystrokeText.h"
#include "playback/Waiter.h"

namespace quorvin {

namespace {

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

void Keystrokes::type(const std::string& text) {
    waiter_.pause(0.2);
    auto actions = parseKeystrokes(text);
    if (!input_.can(Capability::KeymapChanges)) dropUntypable(actions);
    const auto restore = suspendKeyboardTimers_ ? suspendKeyboardTimers_() : nullptr;
    std::u32string characters;
    for (const KeyAction& action : actions) {
        if (action.kind == KeyAction::Kind::Character) characters += action.character;
    }
    input_.prepareTyping(characters);
    for (const KeyAction& action : actions) {
        try {
            send(action);
        } catch (const std::exception& e) {
            log_.logCurrent(e, "KeySend", 1);  // typing goes on with the next character
        }
    }
    input_.flush();
    if (restore) restore();
}

void Keystrokes::dropUntypable(std::vector<KeyAction>& actions) {
    const auto dropped = std::erase_if(actions, [this](const KeyAction& action) {
        return action.kind == KeyAction::Kind::Character && !input_.layoutTypes(action.character);
    });
    if (dropped > 0) status_.show(lackingMessage(Capability::KeymapChanges), StatusTime::Long);
}

void Keystrokes::send(const KeyAction& action) {
    switch (action.kind) {
        case KeyAction::Kind::Character:
            input_.typeCharacter(action.character);
            break;
        case KeyAction::Kind::Press:
            input_.key(action.virtualKey, false);
            break;
        case KeyAction::Kind::Release:
            input_.key(action.virtualKey, true);
            break;
        case KeyAction::Kind::Tap:
            input_.key(action.virtualKey, false);
            input_.key(action.virtualKey, true);
            break;
    }
}

std::string Keystrokes::repeatText(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

std::string Keystrokes::report(const std::string& text) const {
    std::string out;
    for (const auto& k : kHeldKeys) {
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
    for (const auto& k : kHeldKeys) {
        const int pressed = count(original, '%', k.code), released = count(original, '$', k.code);
        if (released > pressed) text += repeatText(std::string("%") + k.code, released - pressed);
        if (pressed > released) text += repeatText(std::string("$") + k.code, pressed - released);
    }
    return text;
}

std::string Keystrokes::balanceKeys(const std::string& text, bool automatic) {
    try {
        if (text.find("%win") != std::string::npos) return text;
        if (automatic) {
            status_.show(
                "Please re-check the text, as it's possible the keys were not released at the "
                "right time.",
                StatusTime::Long);
            return fix(text);
        }
        const std::string found = report(text);
        if (found.empty()) return text;
        const auto answer =
            dialogs_.messageBox(found + "\r\n\r\nPress Yes to fix (might yield unwanted results!)",
                                MessageButtons::YesNo, MessageIcon::None, title_);
        return answer == MessageAnswer::Yes ? balanceKeys(text, true) : text;
    } catch (const std::exception& e) {
        log_.logCurrent(e, "RunTest", 1);
        return text;
    }
}

void Keystrokes::checkRecordedTexts(StepList& steps) {
    for (int r = 0; r < steps.count(); ++r) {
        steps.setCell(r, ColAdditional, balanceKeys(steps.cell(r, ColAdditional), true));
    }
}

}  // namespace quorvin
