#pragma once

#include "core/state/ControlsState.h"
#include "core/base/ErrorLog.h"
#include "core/hotkeys/Bindings.h"
#include "core/steps/FileDialogs.h"
#include "core/settings/Options.h"
#include "core/base/ProgramInfo.h"
#include "core/state/RunButtonsState.h"
#include "core/state/RunMode.h"
#include "core/state/RunState.h"
#include "core/steps/ScriptActions.h"
#include "core/steps/ScriptStore.h"
#include "core/settings/Settings.h"
#include "core/state/StatusLine.h"
#include "core/state/StatusPanels.h"
#include "core/steps/StepList.h"
#include "core/steps/StepOps.h"
#include "core/steps/UndoHistory.h"
#include "core/state/WindowState.h"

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
    Bindings bindings;  ///< the hot keys bound to scripts, from Settings.ini's [HOTKEYS]
    StepOps ops;
    ScriptStore store;
    FileDialogs fileDialogs;
    ScriptActions actions;
    UndoHistory history;  ///< the user's changes to the steps, for undo and redo
};

}  // namespace quorvin
