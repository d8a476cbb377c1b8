#include "platform/x11/X11MapRequest.h"

#include <X11/Xproto.h>

#include <cstring>

namespace quorvin::x11 {

namespace {

std::uint32_t swapped32(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

}  // namespace

std::optional<MapChange> parseMapChange(const unsigned char* request, std::size_t length,
                                        bool swapped) {
    if (length < sizeof(xChangeKeyboardMappingReq) || request[0] != X_ChangeKeyboardMapping) {
        return std::nullopt;
    }
    // The head's fields used here are single bytes: the same in either byte order.
    xChangeKeyboardMappingReq head;
    std::memcpy(&head, request, sizeof head);
    MapChange change;
    change.firstKeycode = head.firstKeyCode;
    change.count = head.keyCodes;
    change.perKey = head.keySymsPerKeyCode;
    const std::size_t n = std::size_t{change.count} * change.perKey;
    if (n == 0 || length < sizeof head + n * 4) return std::nullopt;
    change.keysyms.resize(n);
    std::memcpy(change.keysyms.data(), request + sizeof head, n * 4);
    if (swapped) {
        for (auto& sym : change.keysyms) sym = swapped32(sym);
    }
    return change;
}

}  // namespace quorvin::x11
