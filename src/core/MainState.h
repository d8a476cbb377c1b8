#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Step.h"

namespace quorvin {

/// A button of the main window as the program sees it.
struct ButtonState;
ButtonState button(const char* caption);

struct ButtonState {
    std::string caption;
    bool enabled = true;
    std::string tag;
    ColorRef backColor = 0x8000000F;  // the system colour of button faces
};

inline ButtonState button(const char* caption) {
    ButtonState b;
    b.caption = caption;
    return b;
}

enum class ToolButton { Save, Load, Settings, About, Help, Exit };
inline constexpr int kToolButtonCount = 6;

/// The six status bar panels, in order.
enum class Panel { Message, PointerX, PointerY, StopKey, StepCounter, TotalSteps };
inline constexpr int kPanelCount = 6;

enum class WindowShow { Normal, Minimized, Maximized };

/// What stands in the grid's place in the main window: the grid, or one panel over it.
enum class GridCover { None, Steps, StopKey, Tips };

/// What part of the main window's state changed, so that a view redraws only that.
enum class Aspect { Buttons, Toolbar, Panels, Window, Columns, Frames, Menus };

/// The main window's state that the program's rules read and change. The Qt window renders it
/// and feeds the user's input back; tests read it with no widget at all.
class MainState {
  public:
    static constexpr const char* kRecordCaption = "RECORD";

    MainState();

    std::string caption;
    std::array<bool, kToolButtonCount> toolEnabled{true, true, true, true, true, true};
    bool gridEnabled = true;
    bool statusBarEnabled = true;
    bool visible = false;
    bool unloaded = false;  ///< the close sequence has unloaded the windows
    bool busy = false;      ///< the hourglass pointer is shown
    bool recordFromSelected = false, recordFromBeginning = false;  ///< the two menu ticks
    bool topmost = false;                                          ///< in the topmost band
    bool colResizeWatch = false;
    bool captureAvailable = true;  ///< the capture library is loaded: RECORD can work
    WindowShow show = WindowShow::Normal;
    int widthTwips = 6855;
    int heightTwips = 6610;
    int gridWidthTwips = 6495;
    int borderWidthTwips = 0;          ///< window width minus client width, set by the view
    std::vector<double> columnWidths;  ///< twips, eight of them

    const std::string& panel(Panel p) const { return panels_[static_cast<int>(p)]; }
    void setPanel(Panel p, std::string text);
    /// Shows or takes away the hourglass pointer.
    void setBusy(bool on) {
        busy = on;
        notify(Aspect::Frames);
    }
    // The run buttons, as the window shows them.
    const ButtonState& start() const { return start_; }
    const ButtonState& stop() const { return stop_; }
    const ButtonState& repeat() const { return repeat_; }
    const ButtonState& record() const { return record_; }
    const ButtonState& recordOptions() const { return recOptions_; }
    /// A run is going: START, RECORD and its options button rest; false gives them back
    /// (RECORD only when the capture library is there).
    void setRunning(bool on);
    /// RECORD's caption: "RECORD", or the stop key's name and " TO STOP" while recording.
    void setRecordCaption(std::string text);
    /// REPEAT on (tag "1", green) or off (tag "0", the face colour).
    void setRepeat(bool on);
    /// The capture library could not be loaded: RECORD stays disabled.
    void setCaptureUnavailable();
    bool recording() const { return record_.caption != kRecordCaption; }

    GridCover cover() const { return cover_; }
    /// Shows a panel in the grid's place, or with GridCover::None the grid again.
    void setCover(GridCover cover) {
        cover_ = cover;
        notify(Aspect::Frames);
    }
    /// Hides the grid while the list is written, with the hourglass; false gives both back.
    void setSaving(bool on) {
        saving_ = on;
        busy = on;
        notify(Aspect::Frames);
    }
    /// Whether the grid shows: no panel covers it and no save hides it.
    bool mainFrameVisible() const { return cover_ == GridCover::None && !saving_; }
    void setToolEnabled(ToolButton b, bool on);
    bool toolEnabledFor(ToolButton b) const { return toolEnabled[static_cast<int>(b)]; }

    /// Enables or disables the settings button and the five run buttons; with all, also the
    /// Save, Load, About and Help buttons, the grid and the status bar. Exit stays enabled.
    void enableMainControls(bool enable, bool all);

    /// The window became minimised, maximised or normal by the user's or the system's doing:
    /// minimised, the controls come back and with "Keep on top" it leaves the topmost band;
    /// normal again with it, it goes back into the band.
    void windowStateChanged(WindowShow now, bool keepOnTop);

    /// Flips the REPEAT toggle: green and tag "1" when it was off, face colour and "0" when on.
    void clickRepeat();
    bool repeatOn() const { return repeat_.tag == "1"; }

    /// Tells the views that part of the state changed.
    void notify(Aspect what) const;
    void setListener(std::function<void(Aspect)> listener) { listener_ = std::move(listener); }

  private:
    ButtonState start_ = button("START"), stop_ = button("STOP"), repeat_ = button("REPEAT"),
                record_ = button(kRecordCaption), recOptions_ = button("");
    GridCover cover_ = GridCover::None;
    bool saving_ = false;
    std::array<std::string, kPanelCount> panels_;
    std::function<void(Aspect)> listener_;
};

}  // namespace quorvin
