#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ProgramGraph.h"
#include "ui/main/MainWindow.h"
#include "ui/tray/TrayChoice.h"

namespace quorvin {

class SplashWindow;
class TrayIcon;
struct WindowGraph;

/// What the main window's controls do, over the program's object graph.
MainWindowActions windowActions(ProgramGraph& graph);

/// The panels start-up shows beside the main window: the splash, the tips, the update
/// reminder, and the window's text input dialog brought in front.
class WindowPanels : public StartupPanels {
  public:
    /// The panels of owner's window; they are asked for only once owner is built.
    explicit WindowPanels(WindowGraph& owner);
    ~WindowPanels() override;
    WindowPanels(const WindowPanels&) = delete;
    WindowPanels& operator=(const WindowPanels&) = delete;

    void showSplash() override;
    void hideSplash() override;
    void showRandomTip() override;
    void checkForUpdates() override;
    void raiseTextInput() override;
    void settleMainWindow() override;

  private:
    WindowGraph& owner_;
    std::unique_ptr<SplashWindow> splash_;
};

/// What a widget test puts in the place of the program's own parts; each left empty is the
/// program's.
struct WindowStandIns {
    RunControl* runner = nullptr;     ///< START for start-up (a recorder of calls)
    StartupPanels* panels = nullptr;  ///< the panels start-up shows (none shown)
    /// Changes the window's actions before the window is built (Save's clicks counted).
    std::function<void(MainWindowActions&)> editActions;
};

/// The whole program with its main window: the object graph, the panels start-up shows over
/// the window, and the window with its actions, joined in this one place for main() and the
/// widget tests.
struct WindowGraph {
    /// As ProgramGraph's: desktop may be null, captureLibrary empty (the one in the data
    /// folder), internet null (no update check finds anything) and grabs null (no hot key
    /// starts a script).
    WindowGraph(Platform platform, const std::string& dataFolder, Desktop* desktop,
                const std::string& captureLibrary = {}, Internet* internet = nullptr,
                const WindowStandIns& standIns = {}, KeyGrabs* grabs = nullptr);
    ~WindowGraph();
    WindowGraph(const WindowGraph&) = delete;
    WindowGraph& operator=(const WindowGraph&) = delete;

    /// Start-up was asked for the tray (--tray): the window goes there, where there is one;
    /// false when there is none (the window stays).
    bool startInTray();
    /// The window leaves the screen; the tray icon stays, and its hot keys play.
    void hideToTray();
    /// The tray brings the window back.
    void showFromTray();
    /// The tray's Quit: the window closes as its close button would, saving Data.dat,
    /// and the program ends.
    void quit();

    WindowPanels panels;
    ProgramGraph graph;
    MainWindow window;
    TrayChoice tray;
    std::unique_ptr<TrayIcon> trayIcon;  ///< none where the desktop has no tray

  private:
    /// The window's close: to the tray (when the user wants it so), else the close sequence.
    bool queryClose();

    bool quitting_ = false;
    bool inTray_ = false;
};

}  // namespace quorvin
