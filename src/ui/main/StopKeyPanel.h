#pragma once

#include "ui/main/CoverPanel.h"

class QComboBox;

namespace quorvin {

class MainState;
class RunTimers;

/// The "Select new StopKey" panel.
class StopKeyPanel : public CoverPanel {
  public:
    StopKeyPanel(MainState& state, RunTimers& timers, QWidget* parent);
    QComboBox* list() const { return cmbStopKeys_; }
    /// Fills the list from the state and shows the current choice.
    void render();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MainState& state_;
    RunTimers& timers_;
    QComboBox* cmbStopKeys_ = nullptr;
};

}  // namespace quorvin
