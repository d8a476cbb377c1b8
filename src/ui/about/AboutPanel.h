#pragma once

#include <QFrame>

class QLabel;

namespace quorvin {

class AboutChoice;

/// The about panel: slides down into the main window's middle and back up, showing the
/// title, the build, the maker's links and the Updates button.
class AboutPanel : public QFrame {
  public:
    AboutPanel(AboutChoice& rules, QWidget* mainWindow);
    /// Slides in or out as the rules say.
    void render();
    QLabel* emailLink() const { return email_; }
    QLabel* webLink() const { return web_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* link(const char* name, const char* tip);
    void fill();
    void slide(bool in);
    int centredTop() const;

    AboutChoice& rules_;
    QLabel *title_ = nullptr, *build_ = nullptr, *email_ = nullptr, *web_ = nullptr;
    bool sliding_ = false;
};

/// The window that stands on the screen while the program starts.
class SplashWindow : public QFrame {
  public:
    SplashWindow(const std::string& title, const std::string& website);
};

}  // namespace quorvin
