#pragma once

#include "ui/controls/CoverPanel.h"

class QComboBox;

namespace quorvin {

class StopKeyChoice;

/// The "Select new StopKey" panel: a view of StopKeyChoice, whose rules it forwards to.
class StopKeyPanel : public CoverPanel {
  public:
    StopKeyPanel(StopKeyChoice& choice, QWidget* parent);
    QComboBox* list() const { return keyList_; }
    /// Fills the list from the state and shows the current choice.
    void render();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    StopKeyChoice& choice_;
    QComboBox* keyList_ = nullptr;
};

}  // namespace quorvin
