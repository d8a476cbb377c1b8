#pragma once

#include <string>

namespace quorvin {

class Dialogs;

/// Hands a file or an address to the desktop's default handler as it stands. When nothing
/// took it, the user is told "Unable to open <target>." and the result is false.
bool openWithDesktop(Dialogs& dialogs, const std::string& target);

/// Opens a web address with the desktop's default handler, with "http://" in front when it
/// names no scheme: the rule the update check reads its server by (WebClient::withScheme), so
/// that an address opens the way it is read. False, told as above, when nothing took it.
bool openWebAddress(Dialogs& dialogs, const std::string& address);

}  // namespace quorvin
