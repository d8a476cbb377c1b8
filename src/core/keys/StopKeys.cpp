#include "core/keys/StopKeys.h"

namespace quorvin {

std::string stopKeyName(int code) {
    for (const auto& k : kStopKeys) {
        if (k.code == code) return std::string(k.name);
    }
    return {};
}

int stopKeyCode(std::string_view name) {
    for (const auto& k : kStopKeys) {
        if (k.name == name) return k.code;
    }
    return 0;
}

}  // namespace quorvin
