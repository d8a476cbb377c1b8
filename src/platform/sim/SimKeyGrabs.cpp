#include "platform/sim/SimKeyGrabs.h"

#include <algorithm>

namespace quorvin::sim {

GrabResult SimKeyGrabs::grab(int id, const KeyCombo& combo) {
    ungrab(id);
    if (std::find(elsewhere_.begin(), elsewhere_.end(), combo) != elsewhere_.end()) {
        return GrabResult::Taken;
    }
    // The program's own grab of the combination under another id moves to this one.
    std::erase_if(grabs_, [&](const auto& entry) { return entry.second == combo; });
    grabs_[id] = combo;
    return GrabResult::Grabbed;
}

void SimKeyGrabs::ungrab(int id) {
    grabs_.erase(id);
}

void SimKeyGrabs::setHeldElsewhere(const KeyCombo& combo, bool held) {
    std::erase(elsewhere_, combo);
    if (held) elsewhere_.push_back(combo);
}

bool SimKeyGrabs::press(const KeyCombo& combo) {
    if (active_) return true;  // the keyboard is the program's until the key is let go of
    const auto match = std::find_if(grabs_.begin(), grabs_.end(),
                                    [&](const auto& entry) { return entry.second == combo; });
    if (match == grabs_.end()) return false;
    active_ = Active{match->first, combo.key};
    if (listener_) listener_(match->first, true);
    return true;
}

bool SimKeyGrabs::release(int key) {
    if (!active_) return false;
    if (key == active_->key) {
        const int id = active_->id;
        active_.reset();
        if (listener_) listener_(id, false);
    }
    return true;
}

}  // namespace quorvin::sim
