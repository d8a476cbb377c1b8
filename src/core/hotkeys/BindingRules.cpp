#include "core/hotkeys/BindingRules.h"

#include "core/hotkeys/Bindings.h"
#include "core/hotkeys/KeyComboText.h"
#include "core/keys/StopKeys.h"
#include "platform/VirtualKeys.h"

namespace quorvin {

namespace {

bool alone(const KeyCombo& c) {
    return !c.ctrl && !c.alt && !c.shift && !c.super;
}

}  // namespace

std::string comboRefusal(const KeyCombo& combo, int stopKey, const Bindings& bindings,
                         std::optional<std::size_t> replacing) {
    const std::string text = comboText(combo);
    if (text.empty()) return "That key cannot be a hot key.";
    if (alone(combo) && (combo.key == vk::F10 || combo.key == vk::F11 || combo.key == vk::F12)) {
        return text + " is Quorvin's own hot key.";
    }
    if (alone(combo) && combo.key == stopKey) {
        const std::string name = stopKeyName(stopKey);
        return (name.empty() ? text : name) + " is the stop key.";
    }
    const auto holder = bindings.find(combo);
    if (holder && holder != replacing) return text + " is bound already.";
    return {};
}

std::string bindingRefusal(const Binding& binding) {
    if (binding.script.empty()) return "Choose a script for the hot key.";
    if (binding.script.find_first_of("\r\n") != std::string::npos) {
        return "A script path with a line break cannot be stored.";
    }
    if (binding.play == BindingPlay::Passes && binding.passes < 1) {
        return "A hot key plays its script at least once.";
    }
    return {};
}

std::string grabMessage(const KeyCombo& combo, GrabResult result) {
    switch (result) {
        case GrabResult::Grabbed:
            return {};
        case GrabResult::Taken:
            return "Another program holds " + comboText(combo) + ".";
        case GrabResult::Unsupported:
            return "This desktop cannot give " + comboText(combo) + " to Quorvin alone.";
    }
    return {};
}

}  // namespace quorvin
