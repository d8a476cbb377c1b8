// Quorvin: picks the back ends, builds the program and its main window, and runs it.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/ProgramGraph.h"
#include "core/CommandLine.h"
#include "core/ShippedData.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtSystemFacts.h"
#include "platform/qt/QtTermination.h"
#include "platform/x11/X11Desktop.h"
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvin"));

    QtEventLoop loop;
    QtDialogs dialogs;
    QtSystemFacts system;
    NoCaptureHooks captureSystem;
    const std::string folder = system.dataFolder();
    installShippedData(
        (QApplication::applicationDirPath() + QStringLiteral("/share")).toStdString(), folder);

    // Playing needs the real desktop; on another display server START says it cannot.
    std::unique_ptr<X11Desktop> desktop;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) desktop = X11Desktop::open();
    NoStartupPanels panels;
    ProgramGraph graph(Platform{loop, dialogs, system, captureSystem}, folder, desktop.get(),
                       panels);
    Program& program = graph.program;
    Playback* playback = graph.playback.get();

    MainWindowActions actions;
    actions.save = [&] { program.actions.saveScript(); };
    actions.load = [&] { program.actions.loadScript(); };
    actions.help = [&] {
        if (!dialogs.openWithDefaultHandler(program.info.helpPath)) {
            program.status.show("Unable to open the help file " + program.info.helpPath + ".",
                                false, true);
        }
    };
    actions.repeat = [&] { program.state.clickRepeat(); };
    if (playback) {
        actions.start = [playback] { playback->runner.startButton(); };
        actions.stop = [playback] { playback->runner.stopButton(); };
    }
    if (Recorder* recorder = graph.recorder.get()) {
        actions.record = [recorder] { recorder->recordButton(); };
        actions.recordFrom = [recorder](bool fromSelected) { recorder->chooseMode(fromSelected); };
    }
    actions.queryClose = [&] { return graph.startup.queryClose(); };
    actions.activated = [&] { graph.startup.activated(); };
    MainWindow window(program.state, program.steps, program.options,
                      WindowRules{graph.cell, graph.editing, graph.commands, graph.panelActions,
                                  graph.stopKeyChoice},
                      actions);
    dialogs.setOwner(&window);
    QtTermination termination([&] { closeOnSignal(playback, window); });

    if (!graph.startup.mainSub(CommandLine::join(arguments(argc, argv)))) return 0;
    if (program.state.unloaded()) return 0;
    return QApplication::exec();
}
