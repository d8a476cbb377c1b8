#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ProgramGraph.h"
#include "core/startup/Collaborators.h"
#include "core/startup/Program.h"
#include "core/startup/Startup.h"
#include "platform/sim/SimInternet.h"
#include "platform/sim/SimPlatform.h"
#include "recording/InputHook.h"

namespace quorvin::test {

/// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

void writeFile(const std::string& path, const std::string& content);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);

/// Records what start-up asks of the parts it does not own.
class RecordingCollaborators : public RunControl, public StartupPanels {
  public:
    void start() override { calls.push_back("start"); }
    void showSplash() override { calls.push_back("splash"); }
    void hideSplash() override { calls.push_back("hideSplash"); }
    void showRandomTip() override { calls.push_back("tip"); }
    void checkForUpdates() override {
        calls.push_back("updates");
        if (duringUpdateCheck) duringUpdateCheck();
    }
    void raiseTextInput() override { calls.push_back("raiseTextInput"); }
    int count(const std::string& what) const;
    std::vector<std::string> calls;
    std::function<void()> duringUpdateCheck;  ///< what happens while start-up checks
};

/// The program on the simulated desktop, over a fresh data folder; with playback, the run
/// plays on the simulated desktop too (start-up's START is recorded either way).
class ProgramTest : public ::testing::Test {
  protected:
    /// desktopTellsInput: the watchers of the keys and the pointer rest between changes.
    /// internet: what the update check reads from; none: every check finds nothing.
    /// grabs: the hot keys that start scripts; none: no hot key does.
    explicit ProgramTest(bool withPlayback = false, bool desktopTellsInput = false,
                         Internet* internet = nullptr, KeyGrabs* grabs = nullptr);

    /// A row as a script line would show it, e.g. "True|||1||100||200||Left Click||||0||5||0".
    std::string row(int r) const;
    std::vector<std::string> rows() const;
    /// Adds a row with the given cells (X, Y, Button, Additional, Mins, Secs, Repeat).
    void addRow(const std::vector<std::string>& cells, bool checked = true,
                const std::string& tag = "");
    std::string data(const std::string& name) const { return dir.file(name); }
    std::string errorLog() const;

    TempDir dir;
    sim::SimPlatform sim;
    RecordingCollaborators others;
    ProgramGraph graph;
    Program& program;
    InputHook& hooks;
    Startup& startup;
};

/// A simulated network, made before the program that reads from it: a fixture lists it as a
/// base ahead of ProgramTest and hands &net on.
struct SimNetwork {
    sim::SimInternet net;
};

}  // namespace quorvin::test
