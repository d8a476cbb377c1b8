#pragma once

#include <array>

#include "core/settings/Options.h"

namespace quorvin {

class ListCommands;
class ControlsState;
class WindowState;
class PanelActions;
class StopKeyChoice;
class HotKeysChoice;

/// One check box of the settings panel: the option it is the live view of.
struct OptionBox {
    const char* name;
    const char* caption;
    const char* tip;
    Option option;
};

/// The settings panel's rules: it slides out beside the main window, which rests meanwhile;
/// its check boxes show and change the options; its buttons hide it and then act.
class SettingsChoice {
  public:
    static const std::array<OptionBox, 9>& boxes();

    SettingsChoice(ControlsState& controls, WindowState& window, Options& options,
                   PanelActions& panels, StopKeyChoice& stopKey, ListCommands& commands,
                   HotKeysChoice* hotKeys = nullptr)
        : controls_(controls),
          window_(window),
          options_(options),
          panels_(panels),
          stopKey_(stopKey),
          commands_(commands),
          hotKeys_(hotKeys) {}

    void show();
    void hide();
    bool shown() const;
    bool value(const OptionBox& box) const { return options_.on(box.option); }
    /// A check box clicked: the option takes the value; "Keep Quorvin on top" acts at once.
    void setValue(const OptionBox& box, bool on);

    void changeStopKey();
    /// "Hot keys": hides the panel and opens the hot keys panel, when there is one.
    void changeHotKeys();
    void resetStepCounter();
    void changeSteps();

  private:
    ControlsState& controls_;
    WindowState& window_;
    Options& options_;
    PanelActions& panels_;
    StopKeyChoice& stopKey_;
    ListCommands& commands_;
    HotKeysChoice* hotKeys_;
};

}  // namespace quorvin
