// quorvin-play: plays a script file on the current X display without the main window, with
// the same run, pointer, typing, window commands and stop key as the window's START.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "app/PlayerGraph.h"
#include "app/Unavailable.h"
#include "core/startup/PlayArguments.h"
#include "core/base/ProgramInfo.h"
#include "platform/Dialogs.h"
#include "platform/SystemFacts.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtTermination.h"
#include "platform/x11/X11Desktop.h"

using namespace quorvin;

namespace {

enum ExitCode { kRanToEnd = 0, kError = 1, kStoppedByKey = 2, kBadArguments = 3 };

// A script's texts (window captions) are printed with their control characters written out.
void say(const std::string& text) {
    std::fprintf(stderr, "quorvin-play: %s\n", printable(text).c_str());
}

/// Questions the window would ask are answered "no" and told on standard error; a critical
/// one (the run cannot start) counts as an error.
class TerminalDialogs : public Dialogs {
  public:
    MessageAnswer messageBox(const std::string& text, MessageButtons buttons, MessageIcon icon,
                             const std::string&) override {
        say(text);
        if (icon == MessageIcon::Critical || icon == MessageIcon::Exclamation) failed = true;
        return declinedAnswer(buttons);
    }
    std::optional<FileDialogChoice> openFile(const FileDialogRequest&) override { return {}; }
    std::optional<FileDialogChoice> saveFile(const FileDialogRequest&) override { return {}; }
    void beep() override {}
    bool openWithDefaultHandler(const std::string&) override { return false; }

    bool failed = false;
};

/// The player keeps its files (the run's Data.dat, its settings and error log) in a folder
/// of its own, so that the window's script and settings stay as they are.
class PlayerSystem : public SystemFacts {
  public:
    explicit PlayerSystem(std::string folder) : folder_(std::move(folder)) {}
    std::string dataFolder() override { return folder_; }
    std::string executablePath() override {
        return QCoreApplication::applicationFilePath().toStdString();
    }
    std::optional<OsVersion> osVersion() override { return std::nullopt; }
    bool anotherInstanceRunning() override { return false; }
    void setStartAtLogin(const std::string&) override {}
    void clearStartAtLogin() override {}

  private:
    std::string folder_;
};

/// Tells the run's progress (the step, the countdown of long waits) on standard error when
/// it is a terminal, and every message of the status bar, with its step.
class Progress {
  public:
    Progress(Program& program, Runner& runner, bool quiet)
        : program_(program), runner_(runner), quiet_(quiet), terminal_(::isatty(2) == 1) {
        program.panels.setListener([this](StatePart aspect) {
            if (aspect == StatePart::Panels) panelsChanged();
        });
    }
    ~Progress() {
        program_.panels.setListener({});
        endLine();
    }

  private:
    void panelsChanged() {
        const std::string& message = program_.panels.panel(Panel::Message);
        const int row = runner_.currentRow();
        if (message == shownMessage_ && row == shownRow_) return;
        shownMessage_ = message;
        shownRow_ = row;
        const std::string step = "step " + std::to_string(row + 1);
        const bool countdown = message.rfind("Remaining until next step", 0) == 0;
        // Saving the run's own copy of the script before the run is no news here.
        const bool saving =
            message == "Saving...  Please wait." || message == "Saved successfully.";
        if (!countdown && !saving && !message.empty()) {
            // A window that was not there is an error, told even when quiet.
            const bool error = program_.run.windowsNotFound != windowsNotFound_;
            windowsNotFound_ = program_.run.windowsNotFound;
            if (!quiet_ || error) {
                endLine();
                say(row >= 0 ? step + ": " + message : message);
            }
            return;
        }
        if (quiet_ || !terminal_ || row < 0) return;
        std::string line = step + " of " + std::to_string(program_.steps.count());
        if (countdown) line += ", " + message;
        std::fprintf(stderr, "\r\033[Kquorvin-play: %s", line.c_str());
        lineOpen_ = true;
    }
    void endLine() {
        if (lineOpen_) std::fputs("\r\033[K", stderr);
        lineOpen_ = false;
    }

    Program& program_;
    Runner& runner_;
    bool quiet_, terminal_;
    bool lineOpen_ = false;
    std::string shownMessage_;
    int shownRow_ = -2;
    int windowsNotFound_ = 0;
};

void writeSettings(const std::string& folder, const PlayArguments& a) {
    std::ofstream out(folder + "/Settings.ini", std::ios::binary);
    out << "[MAIN]\r\nFirstRun=0\r\nShowCount=1\r\nStopKey=" << a.stopKey
        << "\r\nGRepeat=" << (a.forever ? 1 : 0) << "\r\n";
}

// The lines of the run's error log, told as errors.
bool reportErrorLog(const std::string& path) {
    std::ifstream in(path);
    bool any = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        say(line);
        any = true;
    }
    return any;
}

int play(const PlayArguments& a, char* programName) {
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QCoreApplication app(argc, argv);
    auto desktop = X11Desktop::open();
    if (!desktop) {
        say("No X display to play on (is DISPLAY set, and has the server the XTEST extension?).");
        return kError;
    }
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quorvin-play-XXXXXX"));
    if (!folder.isValid()) {
        say("Cannot make a folder for the run: " + folder.errorString().toStdString());
        return kError;
    }
    const std::string dataFolder = folder.path().toStdString();
    writeSettings(dataFolder, a);

    QtEventLoop loop;
    TerminalDialogs dialogs;
    PlayerSystem system(dataFolder);
    NoCaptureHooks hooks;
    desktop->setEventLoop(loop);
    PlayerGraph graph(Platform{loop, dialogs, system, hooks}, dataFolder, desktop.get());
    Program& program = graph.program;
    Playback& playback = *graph.playback;
    program.settings.load();
    if (!program.store.loadSteps(a.script, false) || program.steps.empty()) {
        say(unplayableScript(a.script, program.store.badLine()));
        return kBadArguments;
    }
    if (const int cut = program.store.cutLine()) say(cutLineNotice(a.script, cut));
    scaleDelays(program.steps, a.speed);

    int signalled = 0;
    QtTermination termination([&](int number) {
        signalled = number;
        playback.input.releaseAll();
        if (playback.runner.running()) playback.runner.stop();
    });
    {
        Progress progress(program, playback.runner, a.quiet);
        for (int pass = 0; pass < a.passes && !signalled && !program.run.stoppedByKey; ++pass) {
            playback.runner.start();
            if (dialogs.failed) break;  // the run could not start
        }
    }
    playback.input.releaseAll();
    const bool failed = reportErrorLog(program.info.errorLogPath) || dialogs.failed ||
                        program.run.windowsNotFound > 0;
    if (signalled) return 128 + signalled;
    if (program.run.stoppedByKey) return kStoppedByKey;
    return failed ? kError : kRanToEnd;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(playUsage().c_str(), stdout);
        return kRanToEnd;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("quorvin-play %d.%d.%d\n", ProgramInfo::kMajor, ProgramInfo::kMinor,
                    ProgramInfo::kBuild);
        return kRanToEnd;
    }
    const auto parsed = parsePlayArguments(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        say(*error);
        std::fputs("Try \"quorvin-play --help\".\n", stderr);
        return kBadArguments;
    }
    const auto& a = std::get<PlayArguments>(parsed);
    if (const auto problem = scriptProblem(a.script)) {
        say(*problem);
        return kBadArguments;
    }
    return play(a, argv[0]);
}
