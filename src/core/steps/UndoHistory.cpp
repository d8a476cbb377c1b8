#include "core/steps/UndoHistory.h"

#include "core/steps/ScriptStore.h"
#include "core/steps/StepList.h"
#include "core/steps/StepOps.h"
#include "platform/EventLoop.h"

namespace quorvin {

UndoHistory::UndoHistory(StepList& steps, EventLoop& loop, ScriptStore& store, StepOps& ops)
    : steps_(steps), store_(store), ops_(ops) {
    actionEnd_ = loop.createTimer(0, [this] {
        inAction_ = false;
        actionEnd_->setEnabled(false);
    });
    steps_.setBeforeChange([this] { beforeChange(); });
}

UndoHistory::~UndoHistory() {
    steps_.setBeforeChange(nullptr);
}

void UndoHistory::start() {
    started_ = true;
    undo_.clear();
    redo_.clear();
}

void UndoHistory::pause(bool on) {
    paused_ = on;
}

UndoHistory::Snapshot UndoHistory::now() const {
    return {steps_.rows(), steps_.focusRow()};
}

void UndoHistory::beforeChange() {
    if (!started_ || paused_ || restoring_ || inAction_) return;
    // The first change of an action keeps the list as it was; the rest of the action's
    // changes belong to the same step.
    inAction_ = true;
    actionEnd_->setEnabled(true);
    undo_.push_back(now());
    if (undo_.size() > kMaxSteps) undo_.pop_front();
    redo_.clear();
}

void UndoHistory::beginLongChange() {
    beforeChange();
    paused_ = true;
}

void UndoHistory::restore(std::deque<Snapshot>& from, std::deque<Snapshot>& to) {
    if (from.empty()) return;
    to.push_back(now());
    Snapshot back = std::move(from.back());
    from.pop_back();
    restoring_ = true;
    steps_.assign(std::move(back.rows), back.focus);
    ops_.renumberSteps();
    store_.saveSteps(false);
    restoring_ = false;
}

void UndoHistory::undo() {
    restore(undo_, redo_);
}

void UndoHistory::redo() {
    restore(redo_, undo_);
}

}  // namespace quorvin
