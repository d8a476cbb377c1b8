#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/RunMode.h"
#include "core/Step.h"
#include "core/WindowGeometry.h"

namespace quorvin {

/// A button of the main window as the program sees it.
struct ButtonState;
ButtonState button(const char* caption);

struct ButtonState {
    std::string caption;
    bool enabled = true;
    ColorRef backColor = kButtonFace;
};

inline ButtonState button(const char* caption) {
    ButtonState b;
    b.caption = caption;
    return b;
}

enum class ToolButton { Save, Load, Settings, About, Help, Exit };
inline constexpr int kToolButtonCount = 6;
inline constexpr std::array<const char*, kToolButtonCount> kToolButtonCaptions{
    "Save", "Load", "Settings", "About", "Help", "Exit"};

/// The six status bar panels, in order.
enum class Panel { Message, PointerX, PointerY, StopKey, StepCounter, TotalSteps };
inline constexpr int kPanelCount = 6;

enum class WindowShow { Normal, Minimized, Maximized };

/// What stands in the grid's place in the main window: the grid, or one panel over it.
enum class GridCover { None, Steps, StopKey, Tips };

/// What part of the main window's state changed, so that a view redraws only that.
enum class Aspect { Buttons, Toolbar, Panels, Window, Columns, Frames, Menus };

/// The main window's state that the program's rules read and change. The Qt window renders it
/// and feeds the user's input back; tests read it with no widget at all. The run buttons'
/// captions, REPEAT's colour and the run's enabled states follow the run's mode.
class MainState {
  public:
    /// Follows the mode, which outlives it.
    explicit MainState(RunMode& mode);
    MainState(const MainState&) = delete;
    MainState& operator=(const MainState&) = delete;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    // The window as the desktop shows it.
    bool visible() const { return visible_; }
    void setVisible(bool on);
    /// The close sequence has unloaded the windows: they are gone for good.
    bool unloaded() const { return unloaded_; }
    void setUnloaded();
    WindowShow windowShow() const { return show_; }
    void setWindowShow(WindowShow show);
    /// In the topmost band.
    bool topmost() const { return topmost_; }
    void setTopmost(bool on);

    /// The window's size and its columns.
    const WindowGeometry& geometry() const { return geometry_; }
    void setColumnWidths(std::vector<double> twips);
    void setSize(int widthTwips, int heightTwips);
    void setHeight(int heightTwips);
    /// Fits the grid, its frame and the window to the column widths (rounded to whole
    /// twips, halves to even) and tells the views when that changed them.
    void fitToColumns();
    // What the view reports: the user resized a column or the window. The view already
    // shows it, so nothing is told back.
    void columnResized(int column, double twips) { geometry_.setColumnWidth(column, twips); }
    void windowResized(int widthTwips, int heightTwips) {
        geometry_.setSize(widthTwips, heightTwips);
    }
    void windowMoved(int left, int top) { geometry_.setPosition(left, top); }
    /// Where the window was left last time (pixels on the screen); the view puts it there
    /// when that place is on a screen.
    void setPosition(int left, int top);
    /// The view fits the window to the columns when the user resizes one (from the end of
    /// the start-up on); no view shows the flag itself.
    bool columnResizeWatched() const { return columnResizeWatch_; }
    void watchColumnResize() { columnResizeWatch_ = true; }

    const std::string& panel(Panel p) const { return panels_[static_cast<int>(p)]; }
    void setPanel(Panel p, std::string text);
    /// Shows or takes away the hourglass pointer.
    bool busy() const { return busy_; }
    void setBusy(bool on) {
        busy_ = on;
        notify(Aspect::Frames);
    }
    // The run buttons, as the window shows them.
    const ButtonState& start() const { return start_; }
    const ButtonState& stop() const { return stop_; }
    const ButtonState& repeat() const { return repeat_; }
    const ButtonState& record() const { return record_; }
    const ButtonState& recordOptions() const { return recOptions_; }
    /// The capture library could not be loaded: RECORD stays disabled.
    void setCaptureUnavailable();
    bool captureAvailable() const { return captureAvailable_; }

    GridCover cover() const { return cover_; }
    /// Shows a panel in the grid's place, or with GridCover::None the grid again.
    void setCover(GridCover cover) {
        cover_ = cover;
        notify(Aspect::Frames);
    }
    /// Hides the grid while the list is written, with the hourglass; false gives both back.
    void setSaving(bool on) {
        saving_ = on;
        busy_ = on;
        notify(Aspect::Frames);
    }
    /// Whether the grid shows: no panel covers it and no save hides it.
    bool mainFrameVisible() const { return cover_ == GridCover::None && !saving_; }
    void setToolEnabled(ToolButton b, bool on);
    bool toolEnabledFor(ToolButton b) const { return toolEnabled_[static_cast<int>(b)]; }
    bool gridEnabled() const { return gridEnabled_; }
    void setGridEnabled(bool on);
    bool statusBarEnabled() const { return statusBarEnabled_; }
    /// The settings panel is out beside the window.
    bool settingsShown() const { return settingsShown_; }
    void setSettingsShown(bool on);
    /// The grid lets the user select several rows; a recording allows one only.
    bool gridMultiSelect() const { return gridMultiSelect_; }
    void setGridMultiSelect(bool on);

    // The two ticks of RECORD's menu: record from the selected step or from the beginning.
    bool recordFromSelected() const { return recordFromSelected_; }
    bool recordFromBeginning() const { return recordFromBeginning_; }
    /// Ticks one of the two: from the selected step (true) or from the beginning.
    void setRecordFrom(bool selected);

    /// Enables or disables the settings button and the five run buttons; with all, also the
    /// Save, Load, About and Help buttons, the grid and the status bar. Exit stays enabled.
    void enableMainControls(bool enable, bool all);

    /// The window became minimised, maximised or normal by the user's or the system's doing:
    /// minimised, the controls come back and with "Keep on top" it leaves the topmost band;
    /// normal again with it, it goes back into the band.
    void windowStateChanged(WindowShow now, bool keepOnTop);

    /// The cell editors' state (kept by the editing rules) changed: the views redraw them.
    void editorsChanged() const { notify(Aspect::Frames); }
    void setListener(std::function<void(Aspect)> listener) { listener_ = std::move(listener); }

  private:
    /// Draws the run buttons from the mode: while a run holds the window START, RECORD and
    /// its options button rest (RECORD stays off without the capture library); RECORD reads
    /// "RECORD" or the stop key's name and " TO STOP"; REPEAT is green while on.
    void modeChanged(ModeChange what);
    /// Tells the views that part of the state changed.
    void notify(Aspect what) const;

    std::string caption_;
    std::array<bool, kToolButtonCount> toolEnabled_{true, true, true, true, true, true};
    bool gridEnabled_ = true;
    bool statusBarEnabled_ = true;
    bool gridMultiSelect_ = true;
    bool settingsShown_ = false;
    bool visible_ = false;
    bool unloaded_ = false;
    bool busy_ = false;  ///< the hourglass pointer is shown
    bool recordFromSelected_ = false, recordFromBeginning_ = false;
    bool topmost_ = false;
    bool columnResizeWatch_ = false;
    bool captureAvailable_ = true;  ///< the capture library is loaded: RECORD can work
    WindowShow show_ = WindowShow::Normal;
    WindowGeometry geometry_;
    ButtonState start_ = button("START"), stop_ = button("STOP"), repeat_ = button("REPEAT"),
                record_ = button("RECORD"), recOptions_ = button("");
    GridCover cover_ = GridCover::None;
    bool saving_ = false;
    std::array<std::string, kPanelCount> panels_;
    std::function<void(Aspect)> listener_;
    const RunMode& mode_;
};

}  // namespace quorvin
