#include "core/net/OpenAddress.h"

#include "core/base/ProgramInfo.h"
#include "core/net/WebClient.h"
#include "platform/Dialogs.h"

namespace quorvin {

bool openWithDesktop(Dialogs& dialogs, const std::string& target) {
    if (dialogs.openWithDefaultHandler(target)) return true;
    dialogs.messageBox("Unable to open " + target + ".", MessageButtons::Ok,
                       MessageIcon::Exclamation, ProgramInfo::kName);
    return false;
}

bool openWebAddress(Dialogs& dialogs, const std::string& address) {
    return openWithDesktop(dialogs, WebClient::withScheme(address));
}

}  // namespace quorvin
