#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvin {

/// What the program does with the desktop. F10's pause is a modal box that holds the thread,
/// not a mode of its own.
enum class Mode { Idle, Running, Recording };

/// Which fact of the run's mode changed, so that an observer redraws only that.
enum class ModeChange { Run, Recording, Repeat };

/// The one truth of whether a run plays, a recording goes on and REPEAT is on. The buttons'
/// captions, colours and the run's enabled states are drawn from it; nothing reads them back.
class RunMode {
  public:
    Mode mode() const { return mode_; }
    bool running() const { return mode_ == Mode::Running; }
    bool recording() const { return mode_ == Mode::Recording; }
    /// The stop key's name while recording, for RECORD's caption; empty otherwise.
    const std::string& recordingStopKey() const { return stopKey_; }

    /// A run takes the window.
    void startRun();
    /// The window is given back after a run. Told even when no run holds it: STOP gives the
    /// run buttons back whatever is going on.
    void endRun();
    /// A recording begins; stopKey is the name of the key that ends it.
    void startRecording(std::string stopKey);
    void endRecording();

    /// REPEAT: the run plays pass after pass while it is on.
    bool repeat() const { return repeat_; }
    void setRepeat(bool on);
    /// REPEAT's click.
    void toggleRepeat() { setRepeat(!repeat_); }

    /// Observers are told of every change, in the order they were added.
    void addListener(std::function<void(ModeChange)> listener);

  private:
    void notify(ModeChange what) const;

    Mode mode_ = Mode::Idle;
    std::string stopKey_;
    bool repeat_ = false;
    std::vector<std::function<void(ModeChange)>> listeners_;
};

}  // namespace quorvin
