#include "ui/hotkeys/HotKeysChoice.h"

#include "core/base/ErrorLog.h"
#include "core/base/Failure.h"
#include "core/base/ProgramInfo.h"
#include "core/base/Text.h"
#include "core/hotkeys/BindingRules.h"
#include "core/hotkeys/Bindings.h"
#include "core/hotkeys/BindingsFile.h"
#include "core/hotkeys/KeyComboText.h"
#include "core/state/ControlsState.h"
#include "core/state/RunState.h"
#include "platform/Dialogs.h"

namespace quorvin {

namespace {

std::string playText(const Binding& b) {
    if (b.play == BindingPlay::Toggle) return "toggle";
    return b.passes == 1 ? "once" : text::decimal(b.passes) + " passes";
}

// A key that is only a modifier: recording waits for the key that goes with it.
bool modifierOnly(int key) {
    return key == 0x10 || key == 0x11 || key == 0x12 || key == 0x5B || key == 0x5C;
}

}  // namespace

void HotKeysChoice::open() {
    selected_.reset();
    draft_ = Binding{};
    recording_ = false;
    message_.clear();
    p_.controls.setCover(GridCover::HotKeys);
    changed();
}

void HotKeysChoice::close() {
    recording_ = false;
    p_.controls.setCover(GridCover::None);
}

std::vector<std::string> HotKeysChoice::rows() const {
    std::vector<std::string> out;
    for (const auto& b : p_.bindings.all()) {
        out.push_back(comboText(b.combo) + "   " + playText(b) + "   " + b.script);
    }
    return out;
}

void HotKeysChoice::select(std::optional<std::size_t> row) {
    if (row && *row >= p_.bindings.size()) row.reset();
    selected_ = row;
    recording_ = false;
    if (row) draft_ = p_.bindings.at(*row);
    changed();
}

std::string HotKeysChoice::comboShown() const {
    if (recording_) return "Press a hot key...";
    return comboText(draft_.combo);
}

void HotKeysChoice::record() {
    recording_ = true;
    say("Press the keys of the hot key together.");
}

bool HotKeysChoice::keyPressed(const KeyCombo& combo) {
    if (!recording_) return false;
    if (modifierOnly(combo.key)) return true;
    recording_ = false;
    const std::string why = comboRefusal(combo, p_.run.stopKey, p_.bindings, selected_);
    if (!why.empty()) {
        say(why);
        return true;
    }
    draft_.combo = combo;
    say(comboText(combo) + " recorded.");
    return true;
}

void HotKeysChoice::chooseScript() {
    FileDialogRequest request;
    request.title = "Script for the hot key";
    request.initialFolder = p_.info.scriptFolder;
    request.filters = {{"Quorvin CFG file", "*.qvs"}, {"All Files", "*.*"}};
    request.defaultExtension = "qvs";
    request.fileMustExist = true;
    request.hideReadOnly = true;
    const auto chosen = p_.dialogs.openFile(request);
    if (!chosen || chosen->fileName.empty()) return;
    draft_.script = chosen->fileName;
    changed();
}

void HotKeysChoice::setPlay(BindingPlay play, int passes) {
    draft_.play = play;
    draft_.passes = passes < 1 ? 1 : passes;
    changed();
}

std::string HotKeysChoice::refusal(std::optional<std::size_t> place) const {
    if (comboText(draft_.combo).empty()) return "Record the hot key first.";
    std::string why = comboRefusal(draft_.combo, p_.run.stopKey, p_.bindings, place);
    if (why.empty()) why = bindingRefusal(draft_);
    // A combination already bound is this program's: only a new one is tried.
    if (why.empty() && grabTest_ && !p_.bindings.find(draft_.combo)) {
        why = grabMessage(draft_.combo, grabTest_(draft_.combo));
    }
    return why;
}

void HotKeysChoice::add() {
    recording_ = false;
    const std::string why = refusal(std::nullopt);
    if (!why.empty()) return say(why);
    const std::string done = comboText(draft_.combo) + " plays " + draft_.script + ".";
    p_.bindings.add(draft_);
    draft_ = Binding{};
    selected_.reset();
    say(done);
    store();
}

void HotKeysChoice::change() {
    recording_ = false;
    if (!selected_) return say("Select the hot key to change.");
    const std::string why = refusal(selected_);
    if (!why.empty()) return say(why);
    p_.bindings.replace(*selected_, draft_);
    say(comboText(draft_.combo) + " plays " + draft_.script + ".");
    store();
}

void HotKeysChoice::remove() {
    recording_ = false;
    if (!selected_) return say("Select the hot key to remove.");
    const std::string gone = comboText(p_.bindings.at(*selected_).combo);
    p_.bindings.remove(*selected_);
    selected_.reset();
    draft_ = Binding{};
    say(gone + " is no longer a hot key.");
    store();
}

void HotKeysChoice::store() {
    ErrorGuard guard(p_.log, "SaveHotKeys");
    try {
        writeBindings(p_.info.settingsPath, p_.bindings.all());
    } catch (const std::exception& e) {
        guard.log(e);
        say(std::string("The hot keys could not be stored: ") + e.what());
    }
}

void HotKeysChoice::say(std::string message) {
    message_ = std::move(message);
    changed();
}

void HotKeysChoice::changed() const {
    if (listener_) listener_();
}

}  // namespace quorvin
