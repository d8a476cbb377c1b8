#include "playback/ScriptHotKeys.h"

#include <algorithm>

#include "core/base/ErrorLog.h"
#include "core/startup/PlayArguments.h"
#include "core/state/RunMode.h"
#include "core/steps/ScriptStore.h"
#include "platform/Desktop.h"
#include "platform/EventLoop.h"
#include "platform/VirtualKeys.h"
#include "playback/Runner.h"

namespace quorvin {

ScriptHotKeys::ScriptHotKeys(Parts parts)
    : p_(parts), releaseTimer_(p_.loop.createTimer(kReleasePollMs, [this] { releaseTick(); })) {
    p_.grabs.setListener([this](int id, bool down) {
        if (down) pressed(id);
    });
}

ScriptHotKeys::~ScriptHotKeys() {
    p_.grabs.setListener({});
    for (int id = 0; id < static_cast<int>(bindings_.size()); ++id) p_.grabs.ungrab(id);
}

std::vector<GrabResult> ScriptHotKeys::bind(std::vector<Binding> bindings) {
    for (auto id = bindings.size(); id < bindings_.size(); ++id) {
        p_.grabs.ungrab(static_cast<int>(id));
    }
    // A script waiting for its keys' release belongs to a binding that may be gone.
    releaseTimer_->setEnabled(false);
    waiting_ = -1;
    bindings_ = std::move(bindings);
    std::vector<GrabResult> results;
    for (int id = 0; id < static_cast<int>(bindings_.size()); ++id) {
        results.push_back(p_.grabs.grab(id, bindings_[id].combo));
    }
    return results;
}

void ScriptHotKeys::setPaused(bool paused) {
    paused_ = paused;
    if (!paused_ || !waiting()) return;
    releaseTimer_->setEnabled(false);
    waiting_ = -1;
}

void ScriptHotKeys::playBinding(int index) {
    if (waiting() || !prepare(index)) return;
    play(index);
}

void ScriptHotKeys::pressed(int id) {
    if (paused_ || waiting()) return;
    if (!prepare(id)) return;
    waiting_ = id;
    pressedAt_ = p_.loop.tickCount();
    releaseTimer_->setEnabled(true);
}

bool ScriptHotKeys::prepare(int id) {
    if (id < 0 || id >= static_cast<int>(bindings_.size())) return false;
    if (p_.mode.recording()) return false;
    // The run's own questions (an unbalanced button) come before it counts as running.
    if (p_.runner.running() || playing_ >= 0) {
        if (id == playing_ && bindings_[id].play == BindingPlay::Toggle) p_.runner.stop();
        return false;
    }
    const std::string& path = bindings_[id].script;
    if (!p_.store.readScript(path, script_) || script_.empty()) {
        p_.log.note(scriptProblem(path).value_or(unplayableScript(path, p_.store.badLine())));
        return false;
    }
    if (const int cut = p_.store.cutLine()) p_.log.note(cutLineNotice(path, cut));
    return true;
}

bool ScriptHotKeys::keysHeld() {
    // Without the other windows' keys nothing tells of a release: the script plays at once.
    if (!p_.desktop.capabilities().has(Capability::GlobalKeyState)) return false;
    const int key = bindings_[waiting_].combo.key;
    const auto down = [this](int virtualKey) {
        return (p_.desktop.asyncKeyState(virtualKey) & 0x8000) != 0;
    };
    return down(key) || down(vk::Control) || down(vk::Menu) || down(vk::Shift) || down(vk::LWin);
}

void ScriptHotKeys::releaseTick() {
    if (!waiting()) {
        releaseTimer_->setEnabled(false);
        return;
    }
    const bool held = keysHeld();
    if (held && p_.loop.tickCount() - pressedAt_ < kReleaseLimitMs) return;
    releaseTimer_->setEnabled(false);
    const int id = waiting_;
    waiting_ = -1;
    if (held) {
        p_.log.note("The hot key of \"" + bindings_[id].script + "\" was held down for " +
                    std::to_string(kReleaseLimitMs / 1000) + " seconds: its script did not play.");
        return;
    }
    play(id);
}

void ScriptHotKeys::play(int id) {
    const Binding& binding = bindings_[id];
    const int passes =
        binding.play == BindingPlay::Toggle ? Runner::kUntilStopped : std::max(binding.passes, 1);
    playing_ = id;
    p_.runner.play(script_, passes);
    playing_ = -1;
}

}  // namespace quorvin
