#include "core/state/StatusPanels.h"

namespace quorvin {

void StatusPanels::setPanel(Panel p, std::string text) {
    auto& slot = panels_[static_cast<int>(p)];
    if (slot == text) return;
    slot = std::move(text);
    if (listener_) listener_(StatePart::Panels);
}

}  // namespace quorvin
