// Quorvin: picks the back ends, builds the program and its main window, and runs it.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/Unavailable.h"
#include "core/CommandLine.h"
#include "core/Program.h"
#include "core/ShippedData.h"
#include "core/Startup.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtSystemFacts.h"
#include "platform/qt/QtTermination.h"
#include "platform/x11/X11Desktop.h"
#include "playback/Playback.h"
#include "recording/InputHook.h"
#include "ui/logic/CellEditing.h"
#include "ui/logic/ListCommands.h"
#include "ui/logic/PanelActions.h"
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

    Program program(Platform{loop, dialogs, system, captureSystem}, ProgramInfo::forFolder(folder));
    InputHook hooks(captureSystem, program.state, folder + "/" + InputHook::kLibraryName);
    // Playing needs the real desktop; on another display server START says it cannot.
    std::unique_ptr<X11Desktop> desktop;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) desktop = X11Desktop::open();
    std::unique_ptr<Playback> playback;
    if (desktop) playback = std::make_unique<Playback>(program, *desktop);
    NoPlayback noPlayback(program.status);
    RunControl& runner = playback ? static_cast<RunControl&>(playback->runner) : noPlayback;
    NoStartupPanels panels;
    Startup startup(program, hooks, runner, panels);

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
        actions.start = [&] { playback->runner.startButton(); };
        actions.stop = [&] { playback->runner.stopButton(); };
    }
    actions.queryClose = [&] { return startup.queryClose(); };
    actions.activated = [&] { startup.activated(); };
    GridCell cell;
    CellEditing editing(program, cell);
    ListCommands commands(program, cell);
    PanelActions panelActions(program);
    MainWindow window(
        program,
        WindowRules{cell, editing, commands, panelActions, playback ? &playback->timers : nullptr},
        actions);
    dialogs.setOwner(&window);
    QtTermination termination([&] { closeOnSignal(playback.get(), window); });

    if (!startup.mainSub(CommandLine::join(arguments(argc, argv)))) return 0;
    if (program.state.unloaded) return 0;
    return QApplication::exec();
}
