#include "core/state/RunButtonsState.h"

namespace quorvin {

RunButtonsState::RunButtonsState(RunMode& mode) : mode_(mode) {
    mode.addListener([this](ModeChange what) { modeChanged(what); });
}

void RunButtonsState::setAllEnabled(bool enable) {
    for (ButtonState* b : {&start_, &stop_, &repeat_, &record_, &recOptions_}) b->enabled = enable;
    if (!captureAvailable_) record_.enabled = recOptions_.enabled = false;
    notify(StatePart::Buttons);
}

void RunButtonsState::setCaptureUnavailable() {
    record_.enabled = false;
    captureAvailable_ = false;
    notify(StatePart::Buttons);
}

void RunButtonsState::setRecordFrom(bool selected) {
    recordFromSelected_ = selected;
    recordFromBeginning_ = !selected;
    notify(StatePart::Menus);
}

void RunButtonsState::modeChanged(ModeChange what) {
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
    notify(StatePart::Buttons);
}

void RunButtonsState::notify(StatePart what) const {
    if (listener_) listener_(what);
}

}  // namespace quorvin
