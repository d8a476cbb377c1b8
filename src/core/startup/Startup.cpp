#include "core/startup/Startup.h"

#include "core/startup/Collaborators.h"
#include "core/startup/CommandLine.h"
#include "core/base/Dates.h"
#include "core/base/Failure.h"
#include "core/base/FileIO.h"
#include "core/startup/Program.h"
#include "core/base/Text.h"
#include "core/state/WindowShowRule.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/SystemFacts.h"

namespace quorvin {

Startup::Startup(Program& program, HookBridge& hooks, RunControl& runner, StartupPanels& panels)
    : p_(program), hooks_(hooks), runner_(runner), panels_(panels) {}

bool Startup::start(const std::string& commandLine) {
    ErrorGuard guard(p_.log, "MainSub");
    try {
        guard.step(2);
        p_.info.errorLogSizeAtStart = fileio::length(p_.info.errorLogPath).value_or(0);
        guard.step(3);
        if (p_.platform.system.anotherInstanceRunning()) {
            const auto answer = p_.platform.dialogs.messageBox(
                "There's an instance of " + p_.info.title +
                    " already running.  Create a new instance?",
                MessageButtons::YesNo, MessageIcon::Question, ProgramInfo::kName);
            if (answer == MessageAnswer::No) return false;
        }
        guard.step(6);
        panels_.showSplash();
        loadMainWindow(commandLine);
        p_.platform.loop.processEvents();
        panels_.hideSplash();
        p_.history.start();  // what start-up loaded is not a change to undo
    } catch (const std::exception& e) {
        guard.log(e);
    }
    return true;
}

void Startup::loadMainWindow(const std::string& commandLine) {
    ErrorGuard guard(p_.log, "Main_Load");
    try {
        guard.step(1);
        p_.controls.setBusy(true);
        guard.step(2);
        p_.settings.setAsideIfOversized();
        if (!fileio::exists(p_.info.settingsPath)) {
            p_.platform.dialogs.messageBox("Failed to locate Settings file.  Loading defaults.",
                                           MessageButtons::Ok, MessageIcon::Information,
                                           ProgramInfo::kName);
            p_.settings.write("FirstRun", "1");
        }
        guard.step(3);
        const std::string line = text::trim(commandLine);
        if (line.empty()) {
            p_.run.firstRun = false;
            if (p_.settings.read("FirstRun") == "1") firstRunSetup();
            init(false);
            showWindow();
            if (!p_.run.firstRun && p_.options.tipsAtStart() && !startHidden_) {
                panels_.showRandomTip();
            }
            panels_.checkForUpdates();
            // The update check lets events run: the program may have closed meanwhile.
            if (p_.options.autoStart() && !p_.window.unloaded()) play();
        } else {
            guard.step(4);
            startFromCommandLine(commandLine);
        }
    } catch (const std::exception& e) {
        p_.controls.setBusy(false);  // the normal pointer first, then the log
        guard.log(e);
    }
    p_.window.watchColumnResize();
    p_.controls.setBusy(false);
}

void Startup::showWindow() {
    if (startHidden_) return;
    p_.window.setVisible(true);
    // Shown in its normal state: with "Keep Quorvin on top" it goes into the topmost band.
    followWindowShow(p_.window, p_.controls, WindowShow::Normal, p_.options.keepOnTop());
}

void Startup::startFromCommandLine(const std::string& line) {
    init(true);
    showWindow();
    const CommandLine cl = CommandLine::parse(line);
    if (cl.scriptPath.empty()) return;
    const bool read = p_.store.loadSteps(cl.scriptPath, false);
    // The row count shown must be the script's, not that of the empty list before it.
    p_.panels.setPanel(Panel::TotalSteps, text::decimal(p_.steps.count()));
    if (!read) {
        p_.platform.dialogs.messageBox(
            "Failed to load " + cl.scriptPath + " script file.  Script does not exist/corrupted.",
            MessageButtons::Ok, MessageIcon::Critical, ProgramInfo::kName);
        return;
    }
    if (cl.repeat != p_.mode.repeat()) p_.mode.toggleRepeat();
    if (cl.start) play();
}

void Startup::play() {
    // The splash would catch the clicks and moves aimed under it: it goes before the run.
    panels_.hideSplash();
    panels_.settleMainWindow();
    runner_.start();
}

void Startup::firstRunSetup() {
    auto& dialogs = p_.platform.dialogs;
    const auto answer =
        dialogs.messageBox("This is your first time running " + p_.info.title +
                               ".  Would you like to load 'FirstRun' example script?",
                           MessageButtons::YesNo, MessageIcon::Question, ProgramInfo::kName);
    if (answer == MessageAnswer::Yes) {
        dialogs.messageBox(
            "Do not use your mouse and keyboard while the script is running.  You may press "
            "ESCAPE to stop the script at any time.",
            MessageButtons::Ok, MessageIcon::Information, ProgramInfo::kName);
        panels_.hideSplash();
        p_.run.firstRun = true;
        const std::string example = p_.info.scriptFolder + "FirstRun.qvs";
        const auto content = fileio::readAll(example);
        if (content) {
            loadExample(*content);
        } else {
            p_.settings.write("AutoStart", "0");
            dialogs.messageBox("Unable to locate FirstRun.qvs script file.", MessageButtons::Ok,
                               MessageIcon::Critical, ProgramInfo::kName);
        }
    } else {
        p_.settings.write("AutoStart", "0");
    }
    p_.platform.loop.processEvents();
    writeFirstRunValues();
}

void Startup::loadExample(const std::string& example) {
    // Settings.ini can be lost while Data.dat still holds the user's steps: they are kept
    // before the example takes their place, and the example is not loaded when they cannot be.
    std::string kept;
    try {
        kept = p_.store.keepAutosave();
    } catch (const Failure& e) {
        p_.log.logCurrent(e, "Main_Load", 2);
        p_.run.firstRun = false;
        p_.settings.write("AutoStart", "0");
        return;
    }
    p_.settings.write("AutoStart", "1");
    fileio::writeAtomic(p_.info.autosavePath, example);
    if (!kept.empty()) {
        p_.log.note("Data.dat held steps: they are kept as " + kept +
                    ", and the example takes their place.");
    }
}

void Startup::writeFirstRunValues() {
    const std::pair<const char*, std::string> values[] = {
        {"FirstRun", "0"},
        {"OnTop", "0"},
        {"GRepeat", "0"},
        {"SmoothPointer", "0"},
        {"ShowCount", "1"},
        {"StartMin", "0"},
        {"WithWindows", "0"},
        {"DYK", "1"},
        {"Enter4Step", "0"},
        {"MouseSaver", "0"},
        {"StopKey", "27"},
        {"StepCounter", "0"},
        {"LastCheck", shortDate(p_.platform.loop.currentTime())},
        {"Height", "6610"},
        {"RecMode", "0"},
    };
    for (const auto& [key, value] : values) p_.settings.write(key, value);
}

}  // namespace quorvin
