#pragma once

#include "ui/controls/CoverPanel.h"

class QLineEdit;

namespace quorvin {

class ListCommands;

/// The "Change number of steps" panel.
class StepsPanel : public CoverPanel {
  public:
    StepsPanel(ListCommands& commands, QWidget* parent);
    QLineEdit* text() const { return stepsText_; }
    /// Shows the text the rules hold, selected when they say so.
    void render();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ListCommands& commands_;
    QLineEdit* stepsText_ = nullptr;
};

}  // namespace quorvin
