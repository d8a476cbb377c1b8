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

    /// The entry procedure; false when the program is to end at once (the user declined a
    /// second instance). commandLine is the program's arguments joined by single blanks.
    bool mainSub(const std::string& commandLine);
    /// The main window's load handler.
    void mainLoad(const std::string& commandLine);
    /// Sets up the main window, the grid and the settings; fills the grid from Data.dat
    /// unless skipAutosave.
    void init(bool skipAutosave);
    /// The main window was activated.
    void activated();
    /// The main window is about to close: true when it may, after the shutdown steps ran.
    bool queryClose();

  private:
    void showWindow();
    void firstRunSetup();
    void loadExample(const std::string& example);
    void writeFirstRunValues();
    void startFromCommandLine(const std::string& line);

    Program& p_;
    HookBridge& hooks_;
    RunControl& runner_;
    StartupPanels& panels_;
};

}  // namespace quorvin
