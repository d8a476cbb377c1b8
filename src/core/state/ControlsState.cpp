#include "core/state/ControlsState.h"

#include "core/state/RunButtonsState.h"

namespace quorvin {

void ControlsState::setBusy(bool on) {
    busy_ = on;
    notify(Aspect::Frames);
}

void ControlsState::setSaving(bool on) {
    saving_ = on;
    busy_ = on;
    notify(Aspect::Frames);
}

void ControlsState::setCover(GridCover cover) {
    cover_ = cover;
    notify(Aspect::Frames);
}

void ControlsState::setToolEnabled(ToolButton b, bool on) {
    toolEnabled_[static_cast<int>(b)] = on;
    notify(Aspect::Toolbar);
}

void ControlsState::setGridEnabled(bool on) {
    gridEnabled_ = on;
    notify(Aspect::Frames);
}

void ControlsState::enableMainControls(bool enable, bool all) {
    toolEnabled_[static_cast<int>(ToolButton::Settings)] = enable;
    if (all) {
        for (auto t : {ToolButton::Save, ToolButton::Load, ToolButton::About, ToolButton::Help}) {
            toolEnabled_[static_cast<int>(t)] = enable;
        }
        gridEnabled_ = statusBarEnabled_ = enable;
    }
    notify(Aspect::Toolbar);
    runButtons_.setAllEnabled(enable);
    notify(Aspect::Frames);
}

void ControlsState::setSettingsShown(bool on) {
    settingsShown_ = on;
    notify(Aspect::Frames);
}

void ControlsState::setGridMultiSelect(bool on) {
    gridMultiSelect_ = on;
    notify(Aspect::Frames);
}

void ControlsState::notify(Aspect what) const {
    if (listener_) listener_(what);
}

}  // namespace quorvin
