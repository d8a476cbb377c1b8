#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/KeyGrabs.h"
#include "platform/VirtualKeys.h"

namespace quorvin::test {

/// The desktop's grabs as a journey's keys meet them: a key going down with exactly a
/// grabbed combination's modifiers held is that hot key's press, and its key going up its
/// release. Every grab is made.
class JourneyGrabs : public KeyGrabs {
  public:
    GrabResult grab(int id, const KeyCombo& c) override {
        grabbed_[id] = c;
        return GrabResult::Grabbed;
    }
    void ungrab(int id) override { grabbed_.erase(id); }
    void setListener(std::function<void(int, bool)> listener) override {
        listener_ = std::move(listener);
    }
    /// The user's key went down or up.
    void key(int virtualKey, bool down) {
        if (down) {
            down_.insert(virtualKey);
        } else {
            down_.erase(virtualKey);
        }
        const auto held = [this](int k) { return down_.count(k) != 0; };
        for (const auto& [id, c] : grabbed_) {
            if (c.key != virtualKey || !listener_) continue;
            if (down && (c.ctrl != held(vk::Control) || c.alt != held(vk::Menu) ||
                         c.shift != held(vk::Shift) || c.super != held(vk::LWin)))
                continue;
            listener_(id, down);
        }
    }

  private:
    std::map<int, KeyCombo> grabbed_;
    std::set<int> down_;
    std::function<void(int, bool)> listener_;
};

}  // namespace quorvin::test
