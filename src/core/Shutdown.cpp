#include "core/Collaborators.h"
#include "core/FileIO.h"
#include "core/Program.h"
#include "core/Startup.h"
#include "core/Text.h"
#include "platform/Dialogs.h"

namespace quorvin {

void Startup::activated() {
    panels_.raiseTextInput();
}

bool Startup::queryClose() {
    if (!p_.store.saveData(true)) return false;
    if (p_.options.onTop != 0) {
        p_.state.setTopmost(false);
    }
    p_.run.stopFlag = true;
    hooks_.removeMouseHook();
    hooks_.removeKeyHook();
    hooks_.freeHookLibrary();
    p_.settings.saveSet();
    p_.state.setUnloaded();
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

}  // namespace quorvin
