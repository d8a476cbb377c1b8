#pragma once

#include <array>
#include <functional>

#include "core/state/StatePart.h"

namespace quorvin {

class RunButtonsState;

enum class ToolButton { Save, Load, Settings, About, Help, Exit };
inline constexpr int kToolButtonCount = 6;
inline constexpr std::array<const char*, kToolButtonCount> kToolButtonCaptions{
    "Save", "Load", "Settings", "About", "Help", "Exit"};

/// What stands in the grid's place in the main window: the grid, or one panel over it.
enum class GridCover { None, Steps, StopKey, Tips, HotKeys };

/// The main window's controls as the program's rules leave them: which toolbar buttons, the
/// grid and the status bar take input, the hourglass, what covers the grid and how the grid
/// selects. The views are told of each change (StatePart::Toolbar, StatePart::Frames).
class ControlsState {
  public:
    /// The run buttons are enabled with the others; they outlive this.
    explicit ControlsState(RunButtonsState& runButtons) : runButtons_(runButtons) {}

    /// Shows or takes away the hourglass pointer.
    bool busy() const { return busy_; }
    void setBusy(bool on);
    /// Hides the grid while the list is written, with the hourglass; false gives both back.
    void setSaving(bool on);
    GridCover cover() const { return cover_; }
    /// Shows a panel in the grid's place, or with GridCover::None the grid again.
    void setCover(GridCover cover);
    /// Whether the grid shows: no panel covers it and no save hides it.
    bool mainFrameVisible() const { return cover_ == GridCover::None && !saving_; }

    bool toolEnabledFor(ToolButton b) const { return toolEnabled_[static_cast<int>(b)]; }
    void setToolEnabled(ToolButton b, bool on);
    bool gridEnabled() const { return gridEnabled_; }
    void setGridEnabled(bool on);
    bool statusBarEnabled() const { return statusBarEnabled_; }
    /// Enables or disables the settings button and the five run buttons; with all, also the
    /// Save, Load, About and Help buttons, the grid and the status bar. Exit stays enabled.
    void enableMainControls(bool enable, bool all);

    /// The settings panel is out beside the window.
    bool settingsShown() const { return settingsShown_; }
    void setSettingsShown(bool on);
    /// The grid lets the user select several rows; a recording allows one only.
    bool gridMultiSelect() const { return gridMultiSelect_; }
    void setGridMultiSelect(bool on);
    /// The cell editors' state (kept by the editing rules) changed: the views redraw them.
    void editorsChanged() const { notify(StatePart::Frames); }

    void setListener(std::function<void(StatePart)> listener) { listener_ = std::move(listener); }

  private:
    void notify(StatePart what) const;

    RunButtonsState& runButtons_;
    std::array<bool, kToolButtonCount> toolEnabled_{true, true, true, true, true, true};
    bool gridEnabled_ = true;
    bool statusBarEnabled_ = true;
    bool gridMultiSelect_ = true;
    bool settingsShown_ = false;
    bool busy_ = false;  ///< the hourglass pointer is shown
    bool saving_ = false;
    GridCover cover_ = GridCover::None;
    std::function<void(StatePart)> listener_;
};

}  // namespace quorvin
