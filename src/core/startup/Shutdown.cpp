#include <cstdio>

#include "core/startup/Collaborators.h"
#include "core/base/FileIO.h"
#include "core/startup/Program.h"
#include "core/startup/Startup.h"
#include "core/base/Text.h"
#include "platform/Dialogs.h"
#include "platform/SystemFacts.h"

namespace quorvin {

void Startup::activated() {
    panels_.raiseTextInput();
}

bool Startup::queryClose() {
    if (!p_.store.saveSteps(true) && !closeUnsaved()) return false;
    if (p_.options.keepOnTop()) {
        p_.window.setTopmost(false);
    }
    p_.run.stopFlag = true;
    hooks_.removeMouseHook();
    hooks_.removeKeyHook();
    hooks_.freeHookLibrary();
    p_.settings.save();
    p_.window.setUnloaded();
    const auto size = fileio::length(p_.info.errorLogPath).value_or(0);
    if (size != p_.info.errorLogSizeAtStart) {
        // The maker's address is a setting; without one the message names no address.
        const std::string address = text::trim(p_.settings.read("SupportEmail"));
        p_.platform.dialogs.messageBox(
            p_.info.title +
                " logged some minor errors during this run.  Please send Error.log to " +
                (address.empty() ? std::string("the program's maker") : address) + ".  Thank you.",
            MessageButtons::Ok, MessageIcon::None, ProgramInfo::kName);
        p_.platform.dialogs.openWithDefaultHandler(p_.info.errorLogPath);
    }
    return true;
}

bool Startup::closeUnsaved() {
    const std::string reason = p_.store.saveFailure();
    if (!endingFromOutside_) {
        // The user is there: the window stays, and the box says why and where.
        p_.platform.dialogs.messageBox(
            "The steps could not be saved to " + p_.info.autosavePath + ":\r\n" + reason +
                "\r\n\r\n" + p_.info.title +
                " stays open so that nothing is lost.  Make room on the disk or make the "
                "folder writable, then close it again.",
            MessageButtons::Ok, MessageIcon::Critical, ProgramInfo::kName);
        // Unless the program was ended from outside while the box was open: then the end
        // goes on from here (a second close cannot start while this one runs).
        if (!endingFromOutside_) return false;
    }
    // Ended from outside, nobody can be asked: the list goes where it can be written, and
    // the place is told on standard error and in Error.log (when that can be written).
    const std::string kept = p_.store.keepUnsaved(p_.platform.system.spareFolders());
    const std::string failed = "Data.dat could not be saved (" + reason + ")";
    const std::string notice = kept.empty()
                                   ? failed + " and the steps could not be kept anywhere else."
                                   : failed + ": the steps are kept in " + kept + ".";
    p_.log.note(notice);
    std::fprintf(stderr, "quorvin: %s\n", notice.c_str());
    std::fflush(stderr);
    return true;
}

}  // namespace quorvin
