#pragma once

#include "core/ControlsState.h"
#include "core/ErrorLog.h"
#include "core/FileDialogs.h"
#include "core/Options.h"
#include "core/ProgramInfo.h"
#include "core/RunButtonsState.h"
#include "core/RunMode.h"
#include "core/RunState.h"
#include "core/ScriptActions.h"
#include "core/ScriptStore.h"
#include "core/Settings.h"
#include "core/StatusLine.h"
#include "core/StatusPanels.h"
#include "core/StepList.h"
#include "core/StepOps.h"
#include "core/UndoHistory.h"
#include "core/WindowState.h"

namespace quorvin {

class EventLoop;
class Dialogs;
class SystemFacts;
class HookSystem;

/// The system services the program runs on, picked by app/ or by a test fixture.
struct Platform {
    EventLoop& loop;
    Dialogs& dialogs;
    SystemFacts& system;
    HookSystem& hooks;
};

/// Owns the program's state and core parts and wires them together; it has no rules of its
/// own. The layers above take the pieces they need from it.
class Program {
  public:
    Program(Platform platform, ProgramInfo programInfo);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Platform platform;
    ProgramInfo info;
    Options options;
    RunMode mode;  ///< idle, running or recording, and REPEAT
    // The main window's state, in the parts the views draw.
    WindowState window;
    RunButtonsState runButtons;
    ControlsState controls;
    StatusPanels panels;
    RunState run;
    StepList steps;
    StatusLine status;
    ErrorLog log;
    Settings settings;
    StepOps ops;
    ScriptStore store;
    FileDialogs fileDialogs;
    ScriptActions actions;
    UndoHistory history;  ///< the user's changes to the steps, for undo and redo
};

}  // namespace quorvin
