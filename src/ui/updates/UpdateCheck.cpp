#include "ui/updates/UpdateCheck.h"

#include "core/state/ControlsState.h"
#include "core/base/Dates.h"
#include "core/base/ErrorLog.h"
#include "core/net/OpenAddress.h"
#include "core/base/ProgramInfo.h"
#include "core/settings/Settings.h"
#include "core/base/Text.h"
#include "core/net/WebClient.h"
#include "core/state/WindowState.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"

namespace quorvin {

std::string UpdateCheck::buildOf(const std::string& serverText) {
    const std::string first = text::trim(serverText).substr(0, 3);
    return text::isNumeric(first) ? first : "N/A";
}

bool UpdateCheck::offersNewer(const std::string& serverText) {
    const std::string build = buildOf(serverText);
    return build != "N/A" && text::leadingNumber(build) > ProgramInfo::kBuild;
}

bool UpdateCheck::reminderDue(const std::string& lastCheck, std::time_t now) {
    const CalendarDate today = calendarDate(now);
    CalendarDate last = today;
    if (!text::trim(lastCheck).empty() && !parseShortDate(text::trim(lastCheck), last))
        last = today;
    return addMonths(last, 2) <= today;
}

std::string UpdateCheck::address() const {
    return text::trim(p_.settings.read(kUpdateAddressKey));
}

void UpdateCheck::changed() const {
    if (listener_) listener_();
}

void UpdateCheck::checkForUpdates() {
    ErrorGuard guard(p_.log, "CheckForUpdates");
    try {
        guard.step(1);
        if (address().empty()) return;  // no update server: nothing to remind of
        const std::string last = text::trim(p_.settings.read("LastCheck"));
        guard.step(2);
        if (!reminderDue(last, p_.loop.currentTime())) return;
        const auto answer =
            p_.dialogs.messageBox("You have not checked for updates since " + last +
                                      "\r\nWould you like to check for updates now?",
                                  MessageButtons::YesNo, MessageIcon::Question, ProgramInfo::kName);
        guard.step(3);
        if (answer == MessageAnswer::Yes) open();
    } catch (const std::exception& e) {
        guard.log(e);
    }
}

void UpdateCheck::open() {
    open_ = true;
    downloadEnabled_ = false;
    caption_ = "Updates for " + p_.info.title + " Build " + text::decimal(ProgramInfo::kBuild);
    if (address().empty()) {
        display_ = "No update address is set (the setting " + std::string(kUpdateAddressKey) +
                   " in Settings.ini).";
        changed();
        return;
    }
    display_ = "Accessing the server... Please wait.";
    changed();
    p_.loop.processEvents();
    std::string text;
    if (net_) {
        WebClient client(*net_, p_.controls, p_.window, p_.loop);
        text = client.openUrl(address() + "CurVersion.txt", 30000);
    }
    if (p_.window.unloaded()) {
        // The program closed while the server kept it waiting: no answer to show, and no
        // check done to store.
        open_ = false;
        changed();
        return;
    }
    if (offersNewer(text)) {
        display_ = "There is an update available!\r\nPress download button to download build " +
                   buildOf(text);
        downloadEnabled_ = true;
    } else {
        display_ = "No updates available at this time.";
    }
    changed();
}

void UpdateCheck::updatesPage() {
    if (!address().empty()) openWebAddress(p_.dialogs, address() + "Updates.htm");
    close();
}

void UpdateCheck::download() {
    open_ = false;  // hidden while the notice shows
    changed();
    // The notice only for a download that started; a failure to open is told instead.
    if (!address().empty() && openWebAddress(p_.dialogs, address() + "quorvin.zip")) {
        p_.dialogs.messageBox("Please close " + p_.info.title + " before installing the update.",
                              MessageButtons::Ok, MessageIcon::Information, ProgramInfo::kName);
    }
    open_ = true;
    close();
}

void UpdateCheck::close() {
    if (!open_) return;
    open_ = false;
    p_.settings.write("LastCheck", shortDate(p_.loop.currentTime()));
    changed();
}

}  // namespace quorvin
