#pragma once

#include <QFrame>

class QLineEdit;

namespace quorvin {

class ListCommands;

/// The "Change number of steps" panel that covers the grid while it is open.
class StepsPanel : public QFrame {
  public:
    StepsPanel(ListCommands& commands, QWidget* parent);
    QLineEdit* text() const { return txtSteps_; }
    /// Shows the text the rules hold, selected when they say so.
    void render();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ListCommands& commands_;
    QLineEdit* txtSteps_ = nullptr;
};

}  // namespace quorvin
