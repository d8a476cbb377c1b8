#pragma once

#include <QDialog>

class QLabel;

namespace quorvin {

namespace controls {
class Button;
}
class UpdateCheck;

/// "Updates for ...": the view of the update check, held above the other windows.
class UpdatesWindow : public QDialog {
  public:
    UpdatesWindow(UpdateCheck& rules, QWidget* parent);
    void render();
    QLabel* display() const { return display_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    UpdateCheck& rules_;
    QLabel* display_ = nullptr;
    controls::Button* download_ = nullptr;
};

}  // namespace quorvin
