#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvin {

class Bindings;
class Dialogs;
class ScriptHotKeys;
class Settings;
class StatusLine;

/// What an item of the tray icon's menu does.
enum class TrayAction { ShowWindow, PlayBinding, PauseHotKeys, Quit };

/// An item of the tray icon's menu.
struct TrayItem {
    std::string text;
    TrayAction action;
    int binding = -1;        ///< with PlayBinding: the binding's index
    bool checkable = false;  ///< "Pause hot keys"
    bool checked = false;
    friend bool operator==(const TrayItem&, const TrayItem&) = default;
};

/// The tray icon's rules: its menu (the window, one item per bound script, the pause of the
/// hot keys, the end), what its items do, and whether a close of the window hides it in the
/// tray instead, asked once and kept in Settings.ini. Its widget is TrayIcon.
class TrayChoice {
  public:
    static constexpr const char* kCloseToTrayKey = "CloseToTray";
    static constexpr const char* kNoTrayNotice = "No system tray: Quorvin keeps its window.";

    struct Parts {
        const Bindings& bindings;
        ScriptHotKeys* hotKeys;  ///< none: no hot key plays, and no item plays a script
        Settings& settings;
        Dialogs& dialogs;
        StatusLine& status;
        /// Whether the program is being ended from outside (a signal): then no close goes
        /// to the tray, and an answer the question got meanwhile is not the user's.
        std::function<bool()> ending;
    };
    /// showWindow brings the window back, quit ends the program as its close would.
    TrayChoice(Parts parts, std::function<void()> showWindow, std::function<void()> quit)
        : p_(parts), showWindow_(std::move(showWindow)), quit_(std::move(quit)) {}

    /// The menu's items, in their order.
    std::vector<TrayItem> items() const;
    /// The item is chosen (clicked): it does what it says.
    void choose(const TrayItem& item);

    /// Whether a tray can show the icon.
    void setTrayAvailable(bool available) { available_ = available; }
    bool trayAvailable() const { return available_; }
    /// Start-up was asked to put the window in the tray: true when it can; without a tray
    /// the status line says that the window stays.
    bool startInTray();
    /// The user closes the window: true when it goes to the tray instead of closing. With
    /// hot keys bound and a tray, the user is asked once whether it should; the answer is
    /// kept. Without bindings or a tray, or when ending from outside, the window closes.
    bool closeToTray();

  private:
    Parts p_;
    std::function<void()> showWindow_, quit_;
    bool available_ = false;
};

}  // namespace quorvin
