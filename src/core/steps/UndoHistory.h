#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/steps/Step.h"

namespace quorvin {

class EventLoop;
class ScriptStore;
class StepList;
class StepOps;
class Timer;

/// Undo and redo of the user's changes to the steps. The list as it was before each user
/// action is kept: every change made while the program handles one event (a cell edit, a list
/// command, a paste, F12, a load) is one step; a recording is one step as a whole, and a run's
/// changes are none. The history starts empty at each start and keeps at most 100 steps.
class UndoHistory {
  public:
    static constexpr std::size_t kMaxSteps = 100;

    UndoHistory(StepList& steps, EventLoop& loop, ScriptStore& store, StepOps& ops);
    ~UndoHistory();

    /// From now on the user's changes are kept (the end of start-up).
    void start();
    /// A run (or a recording, after its one step) changes the list on its own: paused, no
    /// step is kept; resumed, the user's changes count again.
    void pause(bool on);
    /// Keeps the list as it is now as one step, then pauses: a recording begins.
    void beginLongChange();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    /// Puts back the list as it was before the last step, and saves Data.dat.
    void undo();
    void redo();

  private:
    struct Snapshot {
        std::vector<Step> rows;
        int focus = -1;
    };
    Snapshot now() const;
    void beforeChange();
    void restore(std::deque<Snapshot>& from, std::deque<Snapshot>& to);

    StepList& steps_;
    ScriptStore& store_;
    StepOps& ops_;
    std::unique_ptr<Timer> actionEnd_;  ///< ends the current action once the events have run
    std::deque<Snapshot> undo_, redo_;
    bool started_ = false, paused_ = false, inAction_ = false, restoring_ = false;
};

}  // namespace quorvin
