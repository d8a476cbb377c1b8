#include "core/base/DesktopLimits.h"

namespace quorvin {

std::string lackingMessage(Capability capability) {
    switch (capability) {
        case Capability::ReadPointer:
            return "This desktop cannot tell where the pointer is.";
        case Capability::GlobalKeyState:
            return "This desktop cannot watch the stop key or F10 to F12: press STOP to end a "
                   "run.";
        case Capability::WindowsByTitle:
            return "This desktop cannot find windows by title.";
        case Capability::RawCapture:
            return "This desktop cannot capture the mouse and the keys: RECORD is disabled.";
        case Capability::KeymapChanges:
            return "This desktop cannot type characters that no key of the keyboard layout "
                   "makes.";
        case Capability::HotKeyGrabs:
            return "This desktop cannot give hot keys to Quorvin.";
    }
    return {};
}

}  // namespace quorvin
