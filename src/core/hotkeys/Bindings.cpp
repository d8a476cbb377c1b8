#include "core/hotkeys/Bindings.h"

namespace quorvin {

std::optional<std::size_t> Bindings::find(const KeyCombo& combo) const {
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (list_[i].combo == combo) return i;
    }
    return std::nullopt;
}

bool Bindings::add(const Binding& binding) {
    if (find(binding.combo)) return false;
    list_.push_back(binding);
    changed();
    return true;
}

bool Bindings::replace(std::size_t index, const Binding& binding) {
    if (index >= list_.size()) return false;
    const auto holder = find(binding.combo);
    if (holder && *holder != index) return false;
    if (list_[index] == binding) return true;
    list_[index] = binding;
    changed();
    return true;
}

bool Bindings::remove(std::size_t index) {
    if (index >= list_.size()) return false;
    list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(index));
    changed();
    return true;
}

void Bindings::setAll(const std::vector<Binding>& bindings) {
    list_.clear();
    for (const auto& b : bindings) {
        if (!find(b.combo)) list_.push_back(b);
    }
    changed();
}

void Bindings::changed() const {
    if (listener_) listener_();
}

}  // namespace quorvin
