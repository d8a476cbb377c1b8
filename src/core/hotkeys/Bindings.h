#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "core/hotkeys/Binding.h"

namespace quorvin {

/// The hot keys bound to scripts, in the order the user made them; no combination is bound
/// twice. The listener is told after each change (the grabs follow it).
class Bindings {
  public:
    const std::vector<Binding>& all() const { return list_; }
    std::size_t size() const { return list_.size(); }
    const Binding& at(std::size_t index) const { return list_.at(index); }
    /// The index of the binding of the combination; nothing when it is not bound.
    std::optional<std::size_t> find(const KeyCombo& combo) const;

    /// Adds the binding at the end; false (and no change) when its combination is bound.
    bool add(const Binding& binding);
    /// Puts the binding in the index's place; false (and no change) for an index out of
    /// range or a combination another binding has.
    bool replace(std::size_t index, const Binding& binding);
    /// Removes the binding at the index; false for an index out of range.
    bool remove(std::size_t index);
    /// Takes the list as a whole (a load): a combination met again is dropped.
    void setAll(const std::vector<Binding>& bindings);

    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

  private:
    void changed() const;

    std::vector<Binding> list_;
    std::function<void()> listener_;
};

}  // namespace quorvin
