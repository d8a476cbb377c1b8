#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvin::x11 {

/// New keysyms for a run of keys, as another program's request to change the core
/// keyboard map gives them: perKey keysyms for each of count keys from the first on.
struct MapChange {
    unsigned firstKeycode = 0;
    unsigned count = 0;
    unsigned perKey = 0;
    std::vector<std::uint32_t> keysyms;  // count * perKey, in this machine's byte order
};

/// The change a recorded ChangeKeyboardMapping request makes, in the byte order of the
/// client that sent it (swapped: the other order than this machine's); nothing when the
/// request is not one, is cut short, or changes no key.
std::optional<MapChange> parseMapChange(const unsigned char* request, std::size_t length,
                                        bool swapped);

}  // namespace quorvin::x11
