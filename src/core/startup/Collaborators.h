#pragma once

namespace quorvin {

// Small interfaces through which start-up and shutdown reach parts of the program that
// other layers build. Each is filled in by the layer that owns the part.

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
};

}  // namespace quorvin
