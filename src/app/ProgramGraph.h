#pragma once

#include <memory>
#include <string>

#include "app/PlayerGraph.h"
#include "app/Unavailable.h"
#include "core/startup/Startup.h"
#include "playback/ScriptHotKeys.h"
#include "recording/Recorder.h"
#include "ui/about/AboutChoice.h"
#include "ui/logic/CellEditing.h"
#include "ui/logic/GridCell.h"
#include "ui/logic/ListCommands.h"
#include "ui/logic/PanelActions.h"
#include "ui/logic/TextInput.h"
#include "ui/hotkeys/HotKeysChoice.h"
#include "ui/settings/SettingsChoice.h"
#include "ui/stopkey/StopKeyChoice.h"
#include "ui/tips/DidYouKnow.h"
#include "ui/updates/UpdateCheck.h"

namespace quorvin {

class Desktop;
class Internet;
class KeyGrabs;

/// The cell editors' collaborators, taken from the program.
CellEditing::Parts editingParts(Program& program);

/// The list commands' collaborators, taken from the program.
ListCommands::Parts commandParts(Program& program);

/// The recorder over the program, the run's timers and the hooks.
std::unique_ptr<Recorder> recorderOn(Program& program, Desktop* desktop, Playback* playback,
                                     InputHook& hooks);

/// The program's objects and how they are joined, below the windows: the player's graph with
/// the recorder, start-up and the windows' rules on it. Built in this one place by main()
/// over the real back ends and by the test fixtures over the simulated desktop.
struct ProgramGraph : private RecordControl, public PlayerGraph {
    /// desktop may be null (no desktop to play on: START says so); runner, when given, takes
    /// START's place for start-up (a test's recorder of calls).
    /// captureLibrary is the capture library's path; empty: the one in the data folder.
    /// internet is what the update check reads from; none: every check finds nothing.
    /// grabs gives hot keys to this program; none: no hot key starts a script.
    ProgramGraph(Platform platform, const std::string& dataFolder, Desktop* desktop,
                 StartupPanels& panels, RunControl* runner = nullptr,
                 const std::string& captureLibrary = {}, Internet* internet = nullptr,
                 KeyGrabs* grabs = nullptr);

    std::unique_ptr<Recorder> recorder;  ///< none without a desktop
    NoPlayback noPlayback;
    RunControl& runner;  ///< what START does: the playback's run, or the notice that there is none
    /// The hot keys that start scripts; none without grabs or a desktop. Its bind() takes
    /// the bindings, at start-up and whenever they change.
    std::unique_ptr<ScriptHotKeys> scriptHotKeys;
    Startup startup;
    GridCell cell;
    CellEditing editing;
    ListCommands commands;
    PanelActions panelActions;
    StopKeyChoice stopKeyChoice;
    HotKeysChoice hotKeysChoice;
    SettingsChoice settingsChoice;
    AboutChoice about;
    UpdateCheck updates;
    TextInput textInput;
    DidYouKnow tips;

  private:
    /// RECORD's click as the stop key makes it: the playback is built before the recorder
    /// that it ends, so it is given this, which clicks the recorder once there is one.
    void toggleRecording() override;
    /// Grabs the bound hot keys anew and says which ones another program holds.
    void grabBindings();
};

}  // namespace quorvin
