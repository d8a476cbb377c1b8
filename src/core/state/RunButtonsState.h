#pragma once

#include <functional>
#include <string>

#include "core/state/StatePart.h"
#include "core/state/RunMode.h"
#include "platform/Colors.h"

namespace quorvin {

/// A run button of the main window as the program draws it.
struct ButtonState {
    std::string caption;
    bool enabled = true;
    ColorRef backColor = kButtonFace;
};

/// The five run buttons (START, STOP, REPEAT, RECORD and RECORD's menu button) and the two
/// ticks of RECORD's menu. Captions, REPEAT's colour and the run's enabled states are drawn
/// from the run's mode; the views are told of each change (StatePart::Buttons, StatePart::Menus).
class RunButtonsState {
  public:
    /// Follows the mode, which outlives it.
    explicit RunButtonsState(RunMode& mode);
    RunButtonsState(const RunButtonsState&) = delete;
    RunButtonsState& operator=(const RunButtonsState&) = delete;

    const ButtonState& start() const { return start_; }
    const ButtonState& stop() const { return stop_; }
    const ButtonState& repeat() const { return repeat_; }
    const ButtonState& record() const { return record_; }
    const ButtonState& recordOptions() const { return recOptions_; }
    /// Enables or disables all five; RECORD and its menu stay off without the capture library.
    void setAllEnabled(bool enable);
    /// The capture library could not be loaded: RECORD stays disabled.
    void setCaptureUnavailable();

    // The two ticks of RECORD's menu: record from the selected step or from the beginning.
    bool recordFromSelected() const { return recordFromSelected_; }
    bool recordFromBeginning() const { return recordFromBeginning_; }
    /// Ticks one of the two: from the selected step (true) or from the beginning.
    void setRecordFrom(bool selected);

    void setListener(std::function<void(StatePart)> listener) { listener_ = std::move(listener); }

  private:
    /// While a run holds the window START, RECORD and its menu button rest; RECORD reads
    /// "RECORD", or the stop key's name and " TO STOP" while recording; REPEAT is green
    /// while on.
    void modeChanged(ModeChange what);
    void notify(StatePart what) const;

    const RunMode& mode_;
    ButtonState start_{"START"}, stop_{"STOP"}, repeat_{"REPEAT"}, record_{"RECORD"},
        recOptions_{""};
    bool recordFromSelected_ = false, recordFromBeginning_ = false;
    bool captureAvailable_ = true;  ///< the capture library is loaded: RECORD can work
    std::function<void(StatePart)> listener_;
};

}  // namespace quorvin
