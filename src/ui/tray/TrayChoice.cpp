#include "ui/tray/TrayChoice.h"

#include "core/base/FileIO.h"
#include "core/base/ProgramInfo.h"
#include "core/hotkeys/Bindings.h"
#include "core/hotkeys/KeyComboText.h"
#include "core/settings/Settings.h"
#include "core/state/StatusLine.h"
#include "platform/Dialogs.h"
#include "playback/ScriptHotKeys.h"

namespace quorvin {

std::vector<TrayItem> TrayChoice::items() const {
    std::vector<TrayItem> out{{"Show Quorvin", TrayAction::ShowWindow}};
    for (std::size_t i = 0; i < p_.bindings.size(); ++i) {
        const Binding& b = p_.bindings.at(i);
        out.push_back({comboText(b.combo) + "  " + fileio::baseName(b.script),
                       TrayAction::PlayBinding, static_cast<int>(i)});
    }
    out.push_back({"Pause hot keys", TrayAction::PauseHotKeys, -1, true,
                   p_.hotKeys && p_.hotKeys->paused()});
    out.push_back({"Quit", TrayAction::Quit});
    return out;
}

void TrayChoice::choose(const TrayItem& item) {
    switch (item.action) {
        case TrayAction::ShowWindow:
            if (showWindow_) showWindow_();
            break;
        case TrayAction::PlayBinding:
            if (p_.hotKeys) p_.hotKeys->playBinding(item.binding);
            break;
        case TrayAction::PauseHotKeys:
            if (p_.hotKeys) p_.hotKeys->setPaused(!p_.hotKeys->paused());
            break;
        case TrayAction::Quit:
            if (quit_) quit_();
            break;
    }
}

bool TrayChoice::startInTray() {
    if (!available_) p_.status.show(kNoTrayNotice, StatusTime::Long);
    return available_;
}

bool TrayChoice::closeToTray() {
    const auto ending = [this] { return p_.ending && p_.ending(); };
    if (!available_ || p_.bindings.size() == 0 || ending()) return false;
    const std::string kept = p_.settings.read(kCloseToTrayKey);
    if (kept == "1" || kept == "0") return kept == "1";
    const MessageAnswer answer = p_.dialogs.messageBox(
        "Keep Quorvin running in the tray, so that its hot keys still play their scripts?",
        MessageButtons::YesNo, MessageIcon::Question, ProgramInfo::kName);
    // A signal closes the box: its answer is nobody's, and the close goes on.
    if (ending()) return false;
    const bool yes = answer == MessageAnswer::Yes;
    p_.settings.write(kCloseToTrayKey, yes ? "1" : "0");
    return yes;
}

}  // namespace quorvin
