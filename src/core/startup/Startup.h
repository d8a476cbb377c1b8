#pragma once

#include <string>

namespace quorvin {

class Program;
class HookBridge;
class RunControl;
class StartupPanels;

/// How the program comes up and goes down: the entry procedure, the main window's load
/// handler with its first run and command line, its initialisation, activation and close.
class Startup {
  public:
    Startup(Program& program, HookBridge& hooks, RunControl& runner, StartupPanels& panels);

    /// Brings the program up: the second-instance question, the splash, the main window's
    /// load; false when the program is to end at once (the user declined a second instance).
    /// commandLine is the program's arguments joined by single blanks. The error label is
    /// "MainSub".
    bool start(const std::string& commandLine);
    /// The main window's load handler: the settings, the first run, the autosave or the
    /// command line's script, and the start that auto start asks for. The error label is
    /// "Main_Load".
    void loadMainWindow(const std::string& commandLine);
    /// Sets up the main window, the grid and the settings; fills the grid from Data.dat
    /// unless skipAutosave.
    void init(bool skipAutosave);
    /// The main window was activated.
    void activated();
    /// The main window is about to close: true when it may, after the shutdown steps ran.
    /// When Data.dat cannot be saved, a close the user asked for is refused with a message
    /// that says why; once the program is ended from outside, the close goes on instead.
    bool queryClose();
    /// The program is being ended from outside (a signal): from now on no close is refused;
    /// a list that cannot be saved is kept aside and the place told.
    void endFromOutside() { endingFromOutside_ = true; }
    bool endingFromOutside() const { return endingFromOutside_; }
    /// Start-up leaves the window hidden and shows no tip (the window waits in the tray).
    void startHidden() { startHidden_ = true; }

  private:
    void showWindow();
    void firstRunSetup();
    void loadExample(const std::string& example);
    void writeFirstRunValues();
    void startFromCommandLine(const std::string& line);
    /// What a close does when Data.dat could not be saved; true when it goes on.
    bool closeUnsaved();
    /// Presses START on a clear screen.
    void play();

    Program& p_;
    HookBridge& hooks_;
    RunControl& runner_;
    StartupPanels& panels_;
    bool endingFromOutside_ = false;
    bool startHidden_ = false;
};

}  // namespace quorvin
