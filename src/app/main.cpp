// Quorvin: picks the back ends, builds the program and its main window, and runs it.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "app/ProgramGraph.h"
#include "app/WindowRules.h"
#include "core/CommandLine.h"
#include "core/ShippedData.h"
#include "platform/curl/CurlInternet.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtSystemFacts.h"
#include "platform/qt/QtTermination.h"
#include "platform/x11/X11Capture.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11WindowOnScreen.h"
#include "ui/about/AboutPanel.h"
#include "ui/main/MainWindow.h"

using namespace quorvin;

namespace {

std::vector<std::string> arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// Ended from outside (SIGTERM, SIGINT, SIGHUP): nothing the run pressed stays held, the run
// ends, and once it has unwound the window closes as its close button would, saving Data.dat.
void closeOnSignal(Playback* playback, MainWindow& window) {
    if (playback) {
        playback->input.releaseAll();
        if (playback->runner.running()) playback->runner.stopButton();
    }
    // A message box the run waits in (the pause box, say) would hold the run.
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    if (playback && playback->runner.running()) {
        QTimer::singleShot(20, &window, [playback, &window] { closeOnSignal(playback, window); });
        return;
    }
    window.close();
}

/// The panels start-up shows beside the main window: the text input dialog is the window's.
class WindowPanels : public NoStartupPanels {
  public:
    void raiseTextInput() override {
        if (window) window->raiseTextInput();
    }
    void showRandomTip() override {
        if (tips) tips->showRandomTip();
    }
    void showSplash() override {
        if (!graph) return;
        splash = std::make_unique<SplashWindow>(graph->program.info.title,
                                                graph->program.settings.read(kWebAddressKey));
        splash->show();
        QApplication::processEvents();
    }
    void hideSplash() override {
        if (!splash) return;
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            // Off the screen as the server sees it, frame and all, before start-up goes on:
            // a run's first steps would click it instead of what it covers.
            x11::X11WindowOnScreen onScreen(splash->winId());
            onScreen.waitUntilShown(std::chrono::seconds(1));  // a hide now is final
            splash->hide();
            QGuiApplication::sync();
            onScreen.waitUntilGone(std::chrono::seconds(2));
        }
        splash.reset();
    }
    void checkForUpdates() override {
        if (graph) graph->updates.checkForUpdates();
    }
    MainWindow* window = nullptr;
    DidYouKnow* tips = nullptr;
    ProgramGraph* graph = nullptr;
    std::unique_ptr<SplashWindow> splash;
};

/// The capture library beside the executable, in a build tree and in an installed tree.
// The files that come with the program: beside it in a build, in ../share/quorvin once
// installed.
std::string shippedDataFolder() {
    const QString dir = QApplication::applicationDirPath();
    const QString built = dir + QStringLiteral("/share");
    if (QFileInfo::exists(built)) return built.toStdString();
    return QFileInfo(dir + QStringLiteral("/../share/quorvin")).absoluteFilePath().toStdString();
}

std::string captureLibraryPath() {
    const QString dir = QApplication::applicationDirPath();
    const QString name = QString::fromLatin1(InputHook::kLibraryName);
    for (const QString& candidate :
         {dir + QLatin1Char('/') + name, dir + QStringLiteral("/../lib/quorvin/") + name}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).absoluteFilePath().toStdString();
    }
    return (dir + QLatin1Char('/') + name).toStdString();
}

/// What the main window's controls do, over the program's object graph.
MainWindowActions windowActions(ProgramGraph& graph, QtDialogs& dialogs) {
    Program& program = graph.program;
    Playback* playback = graph.playback.get();
    MainWindowActions actions;
    actions.save = [&program] { program.actions.saveScript(); };
    actions.load = [&program] { program.actions.loadScript(); };
    actions.help = [&program, &dialogs] {
        if (!dialogs.openWithDefaultHandler(program.info.helpPath)) {
            program.status.show("Unable to open the help file " + program.info.helpPath + ".",
                                false, true);
        }
    };
    actions.repeat = [&program] { program.state.clickRepeat(); };
    if (playback) {
        actions.start = [playback] { playback->runner.startButton(); };
        actions.stop = [playback] { playback->runner.stopButton(); };
    }
    if (Recorder* recorder = graph.recorder.get()) {
        actions.record = [recorder] { recorder->recordButton(); };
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

/// Recording captures the whole X display; its events are handed over on this thread.
struct X11Recording {
    explicit X11Recording(X11Desktop* desktop) {
        if (!desktop) return;
        capture = std::make_unique<x11::X11Capture>();
        notifier = std::make_unique<QSocketNotifier>(capture->wakeFd(), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated,
                         [this] { capture->deliverPending(); });
    }
    std::unique_ptr<x11::X11Capture> capture;
    std::unique_ptr<QSocketNotifier> notifier;
};

}  // namespace

int main(int argc, char** argv) {
    // --help and --version answer without a window (and without a display).
    if (const auto text = informationRequest(arguments(argc, argv))) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    // The capture reads its own connections on a thread of its own.
    x11::X11Capture::prepareThreads();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvin"));

    QtEventLoop loop;
    QtDialogs dialogs;
    QtSystemFacts system;
    NoCaptureHooks noCapture;
    const std::string folder = system.dataFolder();
    installShippedData(shippedDataFolder(), folder);

    // Playing needs the real desktop; on another display server START says it cannot.
    std::unique_ptr<X11Desktop> desktop;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) desktop = X11Desktop::open();
    if (desktop) desktop->setEventLoop(loop);
    X11Recording recording(desktop.get());
    HookSystem& captureSystem =
        recording.capture ? static_cast<HookSystem&>(*recording.capture) : noCapture;
    WindowPanels panels;
    net::CurlInternet internet;
    ProgramGraph graph(Platform{loop, dialogs, system, captureSystem}, folder, desktop.get(),
                       panels, nullptr, captureLibraryPath(), &internet);
    Program& program = graph.program;
    Playback* playback = graph.playback.get();

    MainWindowActions actions = windowActions(graph, dialogs);
    MainWindow window(program.state, program.steps, program.options, windowRulesOf(graph), actions);
    dialogs.setOwner(&window);
    panels.window = &window;
    panels.tips = &graph.tips;
    panels.graph = &graph;
    // A signal during start-up (a question open, say) ends the program too: no question
    // shows from then on, and once start-up is through the window closes.
    bool terminated = false;
    QtTermination termination([&](int) {
        terminated = true;
        graph.startup.endFromOutside();  // from now on no close is refused
        dialogs.declineAll();
        closeOnSignal(playback, window);
    });

    if (!graph.startup.mainSub(CommandLine::join(arguments(argc, argv)))) return 0;
    if (terminated && !program.state.unloaded()) closeOnSignal(playback, window);
    if (program.state.unloaded()) return 0;
    return QApplication::exec();
}
