#include "core/MainState.h"

namespace quorvin {

MainState::MainState(RunMode& mode) : mode_(mode) {
    mode.addListener([this](ModeChange what) { modeChanged(what); });
}

void MainState::setCaption(std::string caption) {
    caption_ = std::move(caption);
    notify(Aspect::Window);
}

void MainState::setVisible(bool on) {
    visible_ = on;
    notify(Aspect::Window);
}

void MainState::setUnloaded() {
    unloaded_ = true;
    notify(Aspect::Window);
}

void MainState::setWindowShow(WindowShow show) {
    show_ = show;
    notify(Aspect::Window);
}

void MainState::setTopmost(bool on) {
    topmost_ = on;
    notify(Aspect::Window);
}

void MainState::setColumnWidths(std::vector<double> twips) {
    geometry_.setColumnWidths(std::move(twips));
    notify(Aspect::Columns);
}

void MainState::setSize(int widthTwips, int heightTwips) {
    geometry_.setSize(widthTwips, heightTwips);
    notify(Aspect::Window);
}

void MainState::setPosition(int left, int top) {
    geometry_.setPosition(left, top);
    notify(Aspect::Window);
}

void MainState::setHeight(int heightTwips) {
    geometry_.setHeight(heightTwips);
    notify(Aspect::Window);
}

void MainState::fitToColumns() {
    if (!geometry_.fitToColumns()) return;
    notify(Aspect::Columns);
    notify(Aspect::Window);
}

void MainState::setGridEnabled(bool on) {
    gridEnabled_ = on;
    notify(Aspect::Frames);
}

void MainState::setSettingsShown(bool on) {
    settingsShown_ = on;
    notify(Aspect::Frames);
}

void MainState::setGridMultiSelect(bool on) {
    gridMultiSelect_ = on;
    notify(Aspect::Frames);
}

void MainState::setRecordFrom(bool selected) {
    recordFromSelected_ = selected;
    recordFromBeginning_ = !selected;
    notify(Aspect::Menus);
}

void MainState::setPanel(Panel p, std::string text) {
    auto& slot = panels_[static_cast<int>(p)];
    if (slot == text) return;
    slot = std::move(text);
    notify(Aspect::Panels);
}

void MainState::setToolEnabled(ToolButton b, bool on) {
    toolEnabled_[static_cast<int>(b)] = on;
    notify(Aspect::Toolbar);
}

void MainState::enableMainControls(bool enable, bool all) {
    toolEnabled_[static_cast<int>(ToolButton::Settings)] = enable;
    for (ButtonState* b : {&start_, &stop_, &repeat_, &record_, &recOptions_}) b->enabled = enable;
    if (!captureAvailable_) record_.enabled = recOptions_.enabled = false;
    if (all) {
        for (auto t : {ToolButton::Save, ToolButton::Load, ToolButton::About, ToolButton::Help}) {
            toolEnabled_[static_cast<int>(t)] = enable;
        }
        gridEnabled_ = statusBarEnabled_ = enable;
    }
    notify(Aspect::Toolbar);
    notify(Aspect::Buttons);
    notify(Aspect::Frames);
}

void MainState::modeChanged(ModeChange what) {
    switch (what) {
        case ModeChange::Run:
            start_.enabled = recOptions_.enabled = !mode_.running();
            record_.enabled = !mode_.running() && captureAvailable_;
            break;
        case ModeChange::Recording:
            record_.caption =
                mode_.recording() ? mode_.recordingStopKey() + " TO STOP" : std::string("RECORD");
            break;
        case ModeChange::Repeat:
            repeat_.backColor = mode_.repeat() ? kRepeatGreen : kButtonFace;
            break;
    }
    notify(Aspect::Buttons);
}

void MainState::setCaptureUnavailable() {
    record_.enabled = false;
    captureAvailable_ = false;
    notify(Aspect::Buttons);
}

void MainState::notify(Aspect what) const {
    if (listener_) listener_(what);
}

void MainState::windowStateChanged(WindowShow now, bool keepOnTop) {
    if (now == WindowShow::Minimized) {
        enableMainControls(true, false);
        if (keepOnTop) topmost_ = false;
    } else if (now == WindowShow::Normal && keepOnTop) {
        topmost_ = true;
    }
    notify(Aspect::Window);
}

}  // namespace quorvin
