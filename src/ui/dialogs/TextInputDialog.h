#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace quorvin {

namespace controls {
class Button;
}
class TextInput;

/// "Typing & Special Commands": the view of the text input rules. It shows the text, the
/// legend and the caption picker, and forwards typing, the buttons and the icon's drag.
class TextInputDialog : public QDialog {
  public:
    TextInputDialog(TextInput& rules, QWidget* parent);
    /// Shows what the rules say: open or closed, the text, the picker.
    void render();
    QLineEdit* textBox() const { return text_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    QWidget* buildLegend();
    QGroupBox* buildPicker();

    TextInput& rules_;
    QLineEdit* text_ = nullptr;
    QWidget* inputs_ = nullptr;  ///< what the picker greys out
    QGroupBox* picker_ = nullptr;
    QLabel* dragIcon_ = nullptr;
    bool rendering_ = false, cursorSet_ = false;
};

}  // namespace quorvin
