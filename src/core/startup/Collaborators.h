#pragma once

namespace quorvin {

class StepList;

// Small interfaces through which one part of the program reaches a part that another layer
// builds: start-up and shutdown the run and the panels, the recorder the playback's stop key
// and typing, the stop key the recorder. Each is filled in by the layer that owns the part.

/// The capture library's life: loaded at start-up, its hooks removed and the library freed
/// when the program closes.
class HookBridge {
  public:
    virtual ~HookBridge() = default;
    /// Loads the capture library; when it is missing, RECORD is disabled.
    virtual void loadHookLibrary() = 0;
    virtual void removeMouseHook() = 0;
    virtual void removeKeyHook() = 0;
    virtual void freeHookLibrary() = 0;
};

/// Starting a run, as the START button does.
class RunControl {
  public:
    virtual ~RunControl() = default;
    /// Plays the script; returns when the run has ended.
    virtual void start() = 0;
};

/// RECORD's click: starts a recording, or ends the one going on; the stop key ends a
/// recording through it.
class RecordControl {
  public:
    virtual ~RecordControl() = default;
    virtual void toggleRecording() = 0;
};

/// The stop key's watch, which a recording keeps on while it lasts.
class StopKeyWatch {
  public:
    virtual ~StopKeyWatch() = default;
    /// On: the stop key is watched and taken as in a run, and a press before now does not
    /// count; off: it rests.
    virtual void watchStopKey(bool on) = 0;
};

/// The check of the texts a recording leaves: every key a text presses it releases again.
class RecordedTextCheck {
  public:
    virtual ~RecordedTextCheck() = default;
    /// Balances the Additional text of every step.
    virtual void checkRecordedTexts(StepList& steps) = 0;
};

/// The windows and panels that start-up shows besides the main window.
class StartupPanels {
  public:
    virtual ~StartupPanels() = default;
    virtual void showSplash() = 0;
    /// Takes the splash off the screen and returns once nothing of it is left there to catch
    /// a click; nothing when it is gone already.
    virtual void hideSplash() = 0;
    /// Centres the Did You Know panel on the main window and shows a random tip.
    virtual void showRandomTip() = 0;
    /// The reminder to look for a newer version.
    virtual void checkForUpdates() = 0;
    /// Brings the text input dialog in front of the main window when it is open.
    virtual void raiseTextInput() = 0;
    /// Returns once the main window stands on the screen and has the focus the window
    /// manager gives a new window (or after a short limit where it gives none): a run that
    /// starts with the program must not have its first focus step undone by that.
    virtual void settleMainWindow() {}
};

}  // namespace quorvin
