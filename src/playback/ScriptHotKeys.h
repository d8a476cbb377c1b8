#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/hotkeys/Binding.h"
#include "core/steps/StepList.h"
#include "platform/KeyGrabs.h"

namespace quorvin {

class Desktop;
class EventLoop;
class Timer;
class RunMode;
class Runner;
class ScriptStore;
class ErrorLog;

/// Hot keys that start scripts: each binding's combination is grabbed under its index, and
/// a press of it plays the binding's script file through the run, without touching the
/// window's list or Data.dat. A press does nothing during a recording or while a run plays,
/// except that a Toggle binding's press stops the run it started. Before the run sends
/// anything, the user lets go of the hot key: the script waits, polled on a timer, until the
/// key and Ctrl, Alt, Shift and the Windows key are all up, so that none of them mixes with
/// the keys the script types. When they are still down after kReleaseLimitMs the script does
/// not play (a held Ctrl would turn its typing into shortcuts): the status line and
/// Error.log say so. A file that cannot be read is told there too, and nothing plays.
class ScriptHotKeys {
  public:
    struct Parts {
        KeyGrabs& grabs;
        Desktop& desktop;
        EventLoop& loop;
        const RunMode& mode;
        Runner& runner;
        ScriptStore& store;  ///< reads the scripts
        ErrorLog& log;       ///< tells on the status line and in Error.log
    };
    static constexpr int kReleasePollMs = 20;
    static constexpr int kReleaseLimitMs = 3000;

    explicit ScriptHotKeys(Parts parts);
    ~ScriptHotKeys();
    ScriptHotKeys(const ScriptHotKeys&) = delete;
    ScriptHotKeys& operator=(const ScriptHotKeys&) = delete;

    /// Grabs the bindings' combinations in place of the ones bound so far; returns what
    /// became of each grab, in the bindings' order (Taken: another program holds it, and
    /// that hot key does nothing).
    std::vector<GrabResult> bind(std::vector<Binding> bindings);
    /// Whether a pressed hot key's script waits for the user to let go of its keys.
    bool waiting() const { return waiting_ >= 0; }
    /// The binding whose script plays now, -1 for none.
    int playing() const { return playing_; }
    /// While paused no hot key plays (or stops) a script; a script waiting for its keys'
    /// release does not play either.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    /// Plays the binding's script as its hot key would, at once: no key is held (a menu's
    /// click). Pausing does not stop it; a recording or a run does, as for a press.
    void playBinding(int index);

  private:
    void pressed(int id);
    /// Reads the binding's script for a start; false (and nothing to play) when a recording
    /// or a run is on, or when the file cannot be played.
    bool prepare(int id);
    void releaseTick();
    bool keysHeld();
    void play(int id);

    Parts p_;
    std::vector<Binding> bindings_;
    StepList script_;  // the script of the run a hot key started
    int waiting_ = -1, playing_ = -1;
    bool paused_ = false;
    std::int64_t pressedAt_ = 0;
    std::unique_ptr<Timer> releaseTimer_;
};

}  // namespace quorvin
