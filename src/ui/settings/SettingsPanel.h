#pragma once

#include <QWidget>
#include <vector>

class QTimer;
class QGroupBox;

namespace quorvin {

namespace controls {
class Check;
}
class SettingsChoice;

/// "Settings": a view of the settings rules that slides out of the main window's right edge,
/// stays attached to it while shown, and slides back in when hidden.
class SettingsPanel : public QWidget {
  public:
    SettingsPanel(SettingsChoice& rules, QWidget* mainWindow);
    /// Shows or hides the panel as the rules say, and the boxes' values.
    void render();
    controls::Check* box(const char* name) const;

  private:
    void slideOut();
    void slideIn();
    /// Where the panel belongs: at the main window's right edge, centred on its height.
    QPoint attachedPlace() const;
    void buildButtons(QWidget* frame);

    SettingsChoice& rules_;
    QWidget* mainWindow_;
    QGroupBox* frame_ = nullptr;
    std::vector<controls::Check*> boxes_;
    QTimer* keepAttached_ = nullptr;
    bool sliding_ = false;
    int fullWidth_ = 0;
};

}  // namespace quorvin
