#include "core/state/ControlsState.h"

#include "core/state/RunButtonsState.h"

namespace quorvin {

void ControlsState::setBusy(bool on) {
    busy_ = on;
    notify(StatePart::Frames);
}

void ControlsState::setSaving(bool on) {
    saving_ = on;
    busy_ = on;
    notify(StatePart::Frames);
}

void ControlsState::setCover(GridCover cover) {
    cover_ = cover;
    notify(StatePart::Frames);
}

void ControlsState::setToolEnabled(ToolButton b, bool on) {
    toolEnabled_[static_cast<int>(b)] = on;
    notify(StatePart::Toolbar);
}

void ControlsState::setGridEnabled(bool on) {
    gridEnabled_ = on;
    notify(StatePart::Frames);
}

void ControlsState::enableMainControls(bool enable, bool all) {
    toolEnabled_[static_cast<int>(ToolButton::Settings)] = enable;
    if (all) {
        for (auto t : {ToolButton::Save, ToolButton::Load, ToolButton::About, ToolButton::Help}) {
            toolEnabled_[static_cast<int>(t)] = enable;
        }
        gridEnabled_ = statusBarEnabled_ = enable;
    }
    notify(StatePart::Toolbar);
    runButtons_.setAllEnabled(enable);
    notify(StatePart::Frames);
}

void ControlsState::setSettingsShown(bool on) {
    settingsShown_ = on;
    notify(StatePart::Frames);
}

void ControlsState::setGridMultiSelect(bool on) {
    gridMultiSelect_ = on;
    notify(StatePart::Frames);
}

void ControlsState::notify(StatePart what) const {
    if (listener_) listener_(what);
}

}  // namespace quorvin
