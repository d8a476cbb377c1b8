// Quorvin: picks the back ends, builds the program and its main window, and runs it.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "app/WindowGraph.h"
#include "core/startup/CommandLine.h"
#include "core/steps/ShippedData.h"
#include "platform/curl/CurlInternet.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtSystemFacts.h"
#include "platform/qt/QtTermination.h"
#include "platform/x11/X11Capture.h"
#include "platform/x11/X11Desktop.h"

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
        if (playback->runner.running()) playback->runner.stop();
    }
    // A message box the run waits in (the pause box, say) would hold the run.
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    if (playback && playback->runner.running()) {
        QTimer::singleShot(20, &window, [playback, &window] { closeOnSignal(playback, window); });
        return;
    }
    window.close();
}

// The files that come with the program: beside it in a build, in ../share/quorvin once
// installed.
std::string shippedDataFolder() {
    const QString dir = QApplication::applicationDirPath();
    const QString built = dir + QStringLiteral("/share");
    if (QFileInfo::exists(built)) return built.toStdString();
    return QFileInfo(dir + QStringLiteral("/../share/quorvin")).absoluteFilePath().toStdString();
}

/// The capture library beside the executable, in a build tree and in an installed tree.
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

/// Recording captures the whole X display; its events are handed over on this thread.
struct X11Recording {
    explicit X11Recording(X11Desktop* desktop) {
        if (!desktop || !desktop->capabilities().has(Capability::RawCapture)) return;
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
    std::vector<std::string> args = arguments(argc, argv);
    if (const auto text = informationRequest(args)) {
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
    net::CurlInternet internet;
    // Hot keys that start scripts: where the desktop can give a key to this program alone.
    KeyGrabs* grabs = desktop && desktop->capabilities().has(Capability::HotKeyGrabs)
                          ? desktop->keyGrabs()
                          : nullptr;
    WindowGraph windowGraph(Platform{loop, dialogs, system, captureSystem}, folder, desktop.get(),
                            captureLibraryPath(), &internet, {}, grabs);
    ProgramGraph& graph = windowGraph.graph;
    Program& program = graph.program;
    Playback* playback = graph.playback.get();
    MainWindow& window = windowGraph.window;
    dialogs.setOwner(&window);
    // A signal during start-up (a question open, say) ends the program too: no question
    // shows from then on, and once start-up is through the window closes.
    bool terminated = false;
    QtTermination termination([&](int) {
        terminated = true;
        graph.startup.endFromOutside();  // from now on no close is refused
        dialogs.declineAll();
        closeOnSignal(playback, window);
    });

    const bool inTray = takeTrayOption(args);
    if (inTray && windowGraph.tray.trayAvailable()) graph.startup.startHidden();
    if (!graph.startup.start(CommandLine::join(args))) return 0;
    if (terminated && !program.window.unloaded()) closeOnSignal(playback, window);
    if (program.window.unloaded()) return 0;
    // Started from a session's autostart, say: the terminal is told too.
    if (inTray && !windowGraph.startInTray()) {
        std::fprintf(stderr, "quorvin: %s\n", TrayChoice::kNoTrayNotice);
    }
    return QApplication::exec();
}
