#include "ui/logic/TextInput.h"

#include "core/state/ControlsState.h"
#include "core/keys/KeyCodes.h"
#include "core/settings/Options.h"
#include "core/steps/ScriptFormat.h"
#include "core/steps/ScriptStore.h"
#include "core/state/StatusLine.h"
#include "core/steps/StepList.h"
#include "core/state/WindowState.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "ui/logic/CellEditing.h"

namespace quorvin {

TextInput::TextInput(Parts parts, std::function<std::string(const std::string&)> balance,
                     std::function<bool()> settingsShowing)
    : p_(parts), balance_(std::move(balance)), settingsShowing_(std::move(settingsShowing)) {}

std::array<std::string, 3> TextInput::legend() {
    std::array<std::string, 3> columns;
    for (const auto& key : kHeldKeys) {
        columns[0] += std::string("%") + key.code + " = Press " + key.name + "\r\n";
        columns[1] += std::string("$") + key.code + " = Release " + key.name + "\r\n";
    }
    columns[2] =
        "These keys require no release:\r\n"
        "%l or $l = Press CAPS LOCK\r\n"
        "%F# or $F# = Press F# (except 10-12)\r\n"
        "\r\n"
        "F10-F12 are HotKeys\r\n"
        "\r\n"
        "Special commands:\r\n"
        "Syntax: %command (windowname)\r\n"
        "Extended syntax for %winmov: add '; w,h'\r\n"
        "\r\n"
        "%winfoc = Bring window to focus (front)\r\n"
        "%winmin = Minimize\r\n"
        "%winmax = Maximize\r\n"
        "%winrest = Restore\r\n"
        "%winmov = Move/Size (see Help file)\r\n"
        "%winclose = Close";
    return columns;
}

void TextInput::changed() const {
    if (listener_) listener_();
}

void TextInput::openOn(int row) {
    if (open_ || row < 0 || row >= p_.steps.count()) return;
    if (p_.options.keepOnTop()) {
        // While the dialog is open the main window is an ordinary one.
        p_.options.set(Option::KeepOnTop, false);
        p_.window.setTopmost(false);
        onTopSuspended_ = true;
    }
    p_.controls.enableMainControls(false, true);
    open_ = true;
    row_ = row;
    text_ = p_.steps.cell(row, ColAdditional);
    textSelected_ = true;
    pickerShown_ = dragging_ = false;
    changed();
}

void TextInput::textChanged(const std::string& text) {
    text_ = text;
    textSelected_ = false;
    for (const char* command : kWindowCommands) {
        if (text == std::string(command) + " ") {
            retrieveWindow();
            return;
        }
    }
}

void TextInput::retrieveWindow() {
    pickerShown_ = true;
    changed();
}

void TextInput::dragStarted() {
    if (!pickerShown_) return;
    dragging_ = true;
    changed();
}

void TextInput::dragEnded() {
    if (!dragging_) return;
    if (p_.desktop) {
        // A point with no window under it, or a window without text, adds nothing.
        const WindowId w = p_.desktop->windowFromPoint(p_.desktop->cursorPos());
        if (w != 0) text_ += p_.desktop->windowText(w);
    }
    dragging_ = pickerShown_ = false;
    textSelected_ = false;
    changed();
}

void TextInput::cancelPicker() {
    pickerShown_ = dragging_ = false;
    changed();
}

void TextInput::ok() {
    if (!open_) return;
    const std::string text = balance_ ? balance_(text_) : text_;
    if (row_ >= p_.steps.count()) {
        close();
        return;
    }
    Step candidate = p_.steps.at(row_);
    candidate.cells[ColAdditional] = text;
    if (!script::readsBack(candidate)) {
        text_ = text;
        p_.status.show(CellEditing::kUnsavableText, StatusTime::Long);
        p_.dialogs.beep();
        changed();
        return;
    }
    p_.steps.setCell(row_, ColAdditional, text);
    p_.steps.setTag(row_, "");
    p_.steps.setChecked(row_, true);
    p_.store.saveSteps(false);
    close();
}

void TextInput::cancel() {
    if (open_) close();
}

void TextInput::close() {
    open_ = pickerShown_ = dragging_ = false;
    if (onTopSuspended_) {
        onTopSuspended_ = false;
        p_.options.set(Option::KeepOnTop, true);
        p_.window.setTopmost(true);
    }
    if (!settingsShowing_ || !settingsShowing_()) p_.controls.enableMainControls(true, true);
    changed();
}

}  // namespace quorvin
