#include "core/MainState.h"

namespace quorvin {

namespace {
constexpr ColorRef kGreen = 32768;
constexpr ColorRef kButtonFace = 0x8000000F;
}  // namespace

MainState::MainState() : columnWidths{800, 600, 600, 1500, 1125, 700, 700, 800} {}

void MainState::setPanel(Panel p, std::string text) {
    auto& slot = panels_[static_cast<int>(p)];
    if (slot == text) return;
    slot = std::move(text);
    notify(Aspect::Panels);
}

void MainState::setToolEnabled(ToolButton b, bool on) {
    toolEnabled[static_cast<int>(b)] = on;
    notify(Aspect::Toolbar);
}

void MainState::enableMainControls(bool enable, bool all) {
    toolEnabled[static_cast<int>(ToolButton::Settings)] = enable;
    for (ButtonState* b : {&start_, &stop_, &repeat_, &record_, &recOptions_}) b->enabled = enable;
    if (!captureAvailable) record_.enabled = recOptions_.enabled = false;
    if (all) {
        for (auto t : {ToolButton::Save, ToolButton::Load, ToolButton::About, ToolButton::Help}) {
            toolEnabled[static_cast<int>(t)] = enable;
        }
        gridEnabled = statusBarEnabled = enable;
    }
    notify(Aspect::Toolbar);
    notify(Aspect::Buttons);
    notify(Aspect::Frames);
}

void MainState::clickRepeat() {
    setRepeat(repeat_.tag != "1");
}

void MainState::setRepeat(bool on) {
    repeat_.backColor = on ? kGreen : kButtonFace;
    repeat_.tag = on ? "1" : "0";
    notify(Aspect::Buttons);
}

void MainState::setRunning(bool on) {
    start_.enabled = recOptions_.enabled = !on;
    record_.enabled = !on && captureAvailable;
    notify(Aspect::Buttons);
}

void MainState::setRecordCaption(std::string text) {
    record_.caption = std::move(text);
    notify(Aspect::Buttons);
}

void MainState::setCaptureUnavailable() {
    record_.enabled = false;
    captureAvailable = false;
    notify(Aspect::Buttons);
}

void MainState::notify(Aspect what) const {
    if (listener_) listener_(what);
}

void MainState::windowStateChanged(WindowShow now, bool keepOnTop) {
    if (now == WindowShow::Minimized) {
        enableMainControls(true, false);
        if (keepOnTop) topmost = false;
    } else if (now == WindowShow::Normal && keepOnTop) {
        topmost = true;
    }
    notify(Aspect::Window);
}

}  // namespace quorvin
