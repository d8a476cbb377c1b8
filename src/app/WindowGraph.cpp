#include "app/WindowGraph.h"

#include <QApplication>
#include <chrono>

#include "core/state/WindowShowRule.h"
#include "platform/Dialogs.h"
#include "platform/x11/X11WindowOnScreen.h"
#include "ui/about/AboutPanel.h"
#include "ui/tray/TrayIcon.h"

namespace quorvin {

namespace {

/// The rules behind the main window's widgets, taken from the program's object graph.
/// The parts of the program's state that the window draws.
WindowStates statesOf(Program& p) {
    return WindowStates{p.window, p.controls, p.runButtons, p.panels, p.mode};
}

WindowRules windowRulesOf(ProgramGraph& g) {
    return WindowRules{g.cell,      g.editing, g.commands,       g.panelActions, g.stopKeyChoice,
                       g.textInput, g.tips,    g.settingsChoice, g.about,        g.updates,
                       &g.hotKeysChoice};
}

MainWindowActions editedActions(ProgramGraph& graph,
                                const std::function<void(MainWindowActions&)>& edit) {
    MainWindowActions actions = windowActions(graph);
    if (edit) edit(actions);
    return actions;
}

}  // namespace

MainWindowActions windowActions(ProgramGraph& graph) {
    Program& program = graph.program;
    Playback* playback = graph.playback.get();
    MainWindowActions actions;
    actions.save = [&program] { program.actions.saveScript(); };
    actions.load = [&program] { program.actions.loadScript(); };
    actions.help = [&program] {
        if (!program.platform.dialogs.openWithDefaultHandler(program.info.helpPath)) {
            program.status.show("Unable to open the help file " + program.info.helpPath + ".",
                                StatusTime::Long);
        }
    };
    actions.repeat = [&program] { program.mode.toggleRepeat(); };
    if (playback) {
        actions.start = [playback] { playback->runner.start(); };
        actions.stop = [playback] { playback->runner.stop(); };
    }
    if (Recorder* recorder = graph.recorder.get()) {
        actions.record = [recorder] { recorder->toggleRecording(); };
        actions.recordFrom = [recorder](bool fromSelected) { recorder->chooseMode(fromSelected); };
    }
    actions.undo = [&program] { program.history.undo(); };
    actions.redo = [&program] { program.history.redo(); };
    actions.canUndo = [&program] { return program.history.canUndo(); };
    actions.canRedo = [&program] { return program.history.canRedo(); };
    actions.queryClose = [&graph] { return graph.startup.queryClose(); };
    actions.activated = [&graph] { graph.startup.activated(); };
    return actions;
}

WindowPanels::WindowPanels(WindowGraph& owner) : owner_(owner) {}

WindowPanels::~WindowPanels() = default;

void WindowPanels::raiseTextInput() {
    owner_.window.raiseTextInput();
}

void WindowPanels::showRandomTip() {
    owner_.graph.tips.showRandomTip();
}

void WindowPanels::showSplash() {
    const Program& program = owner_.graph.program;
    splash_ =
        std::make_unique<SplashWindow>(program.info.title, program.settings.read(kWebAddressKey));
    splash_->show();
    QApplication::processEvents();
}

void WindowPanels::hideSplash() {
    if (!splash_) return;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        // Off the screen as the server sees it, frame and all, before start-up goes on:
        // a run's first steps would click it instead of what it covers.
        x11::X11WindowOnScreen onScreen(splash_->winId());
        onScreen.waitUntilShown(std::chrono::seconds(1));  // a hide now is final
        splash_->hide();
        QGuiApplication::sync();
        onScreen.waitUntilGone(std::chrono::seconds(2));
    }
    splash_.reset();
}

void WindowPanels::settleMainWindow() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    if (!owner_.window.isVisible()) return;
    QGuiApplication::sync();  // the window's map request is at the server
    x11::X11WindowOnScreen onScreen(owner_.window.winId());
    if (onScreen.waitUntilShown(std::chrono::seconds(2))) {
        onScreen.waitUntilFocused(std::chrono::milliseconds(500));
    }
}

void WindowPanels::checkForUpdates() {
    owner_.graph.updates.checkForUpdates();
}

WindowGraph::WindowGraph(Platform platform, const std::string& dataFolder, Desktop* desktop,
                         const std::string& captureLibrary, Internet* internet,
                         const WindowStandIns& standIns, KeyGrabs* grabs)
    : panels(*this),
      graph(platform, dataFolder, desktop, standIns.panels ? *standIns.panels : panels,
            standIns.runner, captureLibrary, internet, grabs),
      window(statesOf(graph.program), graph.program.steps, graph.program.options, windowRulesOf(graph),
             editedActions(graph,
                           [this, &standIns](MainWindowActions& actions) {
                               actions.queryClose = [this] { return queryClose(); };
                               if (standIns.editActions) standIns.editActions(actions);
                           })),
      tray(TrayChoice::Parts{graph.program.bindings, graph.scriptHotKeys.get(),
                             graph.program.settings, graph.program.platform.dialogs,
                             graph.program.status,
                             [this] { return graph.startup.endingFromOutside(); }},
           [this] { showFromTray(); }, [this] { quit(); }) {
    tray.setTrayAvailable(TrayIcon::available());
    if (!tray.trayAvailable()) return;
    trayIcon = std::make_unique<TrayIcon>(tray);
    trayIcon->show();
}

WindowGraph::~WindowGraph() = default;

bool WindowGraph::queryClose() {
    // A close from a signal or the tray's Quit ends the program; so does a user's close
    // unless the tray keeps it.
    if (!quitting_ && tray.closeToTray()) {
        hideToTray();
        return false;
    }
    const bool closes = graph.startup.queryClose();
    // Hidden, the window's close does not end the event loop by itself.
    if (closes && inTray_) QCoreApplication::quit();
    return closes;
}

bool WindowGraph::startInTray() {
    if (!tray.startInTray()) return false;
    hideToTray();
    return true;
}

void WindowGraph::hideToTray() {
    inTray_ = true;
    QApplication::setQuitOnLastWindowClosed(false);  // a message box's close would end it
    graph.program.window.setVisible(false);
    window.hide();
    if (trayIcon) trayIcon->render();  // the bindings as they are now
}

void WindowGraph::showFromTray() {
    inTray_ = false;
    QApplication::setQuitOnLastWindowClosed(true);
    Program& program = graph.program;
    program.window.setVisible(true);
    // In its normal state, and with "Keep Quorvin on top" in the topmost band, as at start.
    followWindowShow(program.window, program.controls, WindowShow::Normal,
                     program.options.keepOnTop());
    window.show();
    window.raise();
    window.activateWindow();
}

void WindowGraph::quit() {
    quitting_ = true;
    window.close();
    quitting_ = false;
}

}  // namespace quorvin
