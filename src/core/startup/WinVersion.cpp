#include "core/startup/WinVersion.h"

namespace quorvin {

std::string versionName(const std::optional<OsVersion>& v) {
    if (!v) return "GetWindowsVersion Failed";
    switch (v->platformId) {
        case 0:
            return "Microsoft Win32s";
        case 1:
            if (v->major == 4 && v->minor == 0) return "Microsoft Windows 95";
            if (v->major == 4 && v->minor == 10) return "Microsoft Windows 98";
            if (v->major == 4 && v->minor == 90) return "Microsoft Windows Millennium Edition";
            return {};
        case 2:
            if (v->major == 5 && v->minor == 2)
                return "Microsoft Windows, Windows Server 2003, 2003 family";
            if (v->major == 5 && v->minor == 1) return "Microsoft Windows XP";
            if (v->major == 5 && v->minor == 0) return "Microsoft Windows 2000";
            if (v->major < 5) return "Microsoft Windows NT";
            return {};
        default:
            return {};
    }
}

}  // namespace quorvin
