#include "core/state/RunMode.h"

namespace quorvin {

void RunMode::startRun() {
    mode_ = Mode::Running;
    notify(ModeChange::Run);
}

void RunMode::endRun() {
    if (mode_ == Mode::Running) mode_ = Mode::Idle;
    notify(ModeChange::Run);
}

void RunMode::startRecording(std::string stopKey) {
    mode_ = Mode::Recording;
    stopKey_ = std::move(stopKey);
    notify(ModeChange::Recording);
}

void RunMode::endRecording() {
    if (mode_ == Mode::Recording) mode_ = Mode::Idle;
    stopKey_.clear();
    notify(ModeChange::Recording);
}

void RunMode::setRepeat(bool on) {
    repeat_ = on;
    notify(ModeChange::Repeat);
}

void RunMode::addListener(std::function<void(ModeChange)> listener) {
    listeners_.push_back(std::move(listener));
}

void RunMode::notify(ModeChange what) const {
    for (const auto& listener : listeners_) listener(what);
}

}  // namespace quorvin
