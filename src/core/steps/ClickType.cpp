#include "core/steps/ClickType.h"

namespace quorvin {

std::string_view clickTypeName(ClickType t) {
    return kClickTypeNames[static_cast<int>(t)];
}

std::optional<ClickType> parseClickType(std::string_view name) {
    for (std::size_t i = 0; i < kClickTypeNames.size(); ++i) {
        if (kClickTypeNames[i] == name) return static_cast<ClickType>(i);
    }
    return std::nullopt;
}

}  // namespace quorvin
