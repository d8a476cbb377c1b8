#include "ui/settings/SettingsChoice.h"

#include "core/state/ControlsState.h"
#include "core/state/WindowState.h"
#include "ui/logic/ListCommands.h"
#include "ui/logic/PanelActions.h"
#include "ui/logic/SettingsCaptions.h"
#include "ui/hotkeys/HotKeysChoice.h"
#include "ui/stopkey/StopKeyChoice.h"

namespace quorvin {

const std::array<OptionBox, 9>& SettingsChoice::boxes() {
    namespace sc = settings_captions;
    static const std::array<OptionBox, 9> table{{
        {"chkRECAcceptEnter", sc::kRecAcceptEnter,
         "During Recording pressing Enter is treated as F11.  Checked means Enter is treated as "
         "F11, not checked means Enter is treated as a normal key.",
         Option::EnterCompletesStep},
        {"chkDYKWizard", "Start Did You Know on load",
         "Enabling this feature will load Did You Know (recommended to keep on until you become "
         "very familiar with the program).",
         Option::TipsAtStart},
        {"chkOnTop", "Keep Quorvin on top",
         "Enabling this feature will keep Quorvin on top of all other windows.", Option::KeepOnTop},
        {"chkSmoothPNTScroll", "Enable Smooth Pointer Scroll",
         "Enabling this feature will scroll the mouse to the new destination instead of warping "
         "it.",
         Option::SmoothPointer},
        {"chkShowCounter", "Display Countdown",
         "Enabling this feature will display a countdown in milliseconds of each step.",
         Option::ShowCountdown},
        {"chkAutoStart", "Auto Start on Load",
         "Enabling this feature will press Start button as soon as the program loads.",
         Option::AutoStart},
        {"chkStartMin", "Auto Start Minimized",
         "Enabling this feature will minimize the program when Start is clicked.",
         Option::MinimizeOnStart},
        {"chkWithWindows", "Start with Windows",
         "Enabling this feature will load the program when Windows loads.", Option::StartAtLogin},
        {"chkMouseSaver", "Enable Mouse-Saver",
         "Enabling this feature will allow you to pause Quorvin for # of seconds (defined below) "
         "as soon as you move the mouse.",
         Option::MouseSaver},
    }};
    return table;
}

void SettingsChoice::show() {
    if (controls_.settingsShown()) return;
    controls_.enableMainControls(false, true);
    controls_.setSettingsShown(true);
}

void SettingsChoice::hide() {
    if (!controls_.settingsShown()) return;
    controls_.setSettingsShown(false);
    controls_.enableMainControls(true, true);
}

bool SettingsChoice::shown() const {
    return controls_.settingsShown();
}

void SettingsChoice::setValue(const OptionBox& box, bool on) {
    options_.set(box.option, on);
    if (box.option == Option::KeepOnTop) window_.setTopmost(on);
}

void SettingsChoice::changeStopKey() {
    hide();
    stopKey_.open();
}

void SettingsChoice::changeHotKeys() {
    hide();
    if (hotKeys_) hotKeys_->open();
}

void SettingsChoice::resetStepCounter() {
    panels_.resetStepCounter();
    hide();
}

void SettingsChoice::changeSteps() {
    hide();
    commands_.openStepsPanel();
}

}  // namespace quorvin
