#pragma once

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace quorvin {

class TrayChoice;

/// The system tray icon with its menu: a view of TrayChoice, whose items it shows each time
/// the menu opens and whose rules a click goes to. A click on the icon itself shows the
/// window as "Show Quorvin" does.
class TrayIcon {
  public:
    explicit TrayIcon(TrayChoice& choice);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    /// Whether the desktop has a tray (a StatusNotifierItem host or an XEmbed tray).
    static bool available();
    /// Shows the icon where there is a tray.
    void show();
    QMenu* menu() const { return menu_.get(); }
    /// Fills the menu from the rules' items.
    void render();

  private:
    TrayChoice& choice_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace quorvin
