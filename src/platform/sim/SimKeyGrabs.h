#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/KeyGrabs.h"

namespace quorvin::sim {

/// The simulated desktop's hot keys: a table of the combinations grabbed, and the ones
/// other programs hold. A press of a grabbed combination makes its grab active until the
/// key is let go of, as a passive grab on X11: meanwhile every key comes to the program,
/// none to the window with the focus. The locks do not matter: the sim has none.
class SimKeyGrabs : public KeyGrabs {
  public:
    GrabResult grab(int id, const KeyCombo& combo) override;
    void ungrab(int id) override;
    void setListener(std::function<void(int id, bool pressed)> listener) override {
        listener_ = std::move(listener);
    }

    /// The combinations grabbed now, by id.
    const std::map<int, KeyCombo>& grabbed() const { return grabs_; }
    /// Whether another program holds the combination: the program cannot grab it then.
    void setHeldElsewhere(const KeyCombo& combo, bool held);

    // The desktop's keys, as they come: each answers whether a grab took the key, and
    // told the listener of it.

    /// The key goes down with the modifiers of the combination held.
    bool press(const KeyCombo& combo);
    /// A key held down repeats: never a press, and the program's while a grab is active.
    bool repeat() const { return active_.has_value(); }
    bool release(int key);

  private:
    struct Active {
        int id, key;
    };
    std::map<int, KeyCombo> grabs_;
    std::vector<KeyCombo> elsewhere_;
    std::optional<Active> active_;
    std::function<void(int, bool)> listener_;
};

}  // namespace quorvin::sim
