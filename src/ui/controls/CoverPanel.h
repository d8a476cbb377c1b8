#pragma once

#include <QFrame>
#include <functional>

class QBoxLayout;
class QVBoxLayout;

namespace quorvin {

namespace controls {
class Button;
}

/// A panel that covers the grid while it is open: a bold title, its own controls, and the
/// OK and Cancel buttons of the program's own kind.
class CoverPanel : public QFrame {
  protected:
    CoverPanel(const QString& name, const QString& title, QWidget* parent);
    /// Adds the OK (index 0) and Cancel (index 1) buttons, named prefix0 and prefix1.
    void addOkCancel(const QString& prefix, std::function<void()> ok, std::function<void()> cancel);
    /// A button of the program's kind in a row of the panel.
    controls::Button* addButton(QBoxLayout* row, const QString& name, const QString& caption,
                                std::function<void()> action);
    QVBoxLayout* body() const { return body_; }
    /// Enter as 13 and Escape as 27; 0 for other keys.
    static int enterOrEscape(QEvent* keyPress);

  private:
    QVBoxLayout* body_ = nullptr;
};

}  // namespace quorvin
