#include "core/StatusLine.h"

#include "core/MainState.h"

namespace quorvin {

StatusLine::StatusLine(MainState& state, EventLoop& loop, Dialogs& dialogs, std::string title)
    : state_(state), dialogs_(dialogs), title_(std::move(title)) {
    clearTimer_ = loop.createTimer(2000, [this] {
        clearTimer_->setEnabled(false);
        state_.setPanel(Panel::Message, "");
    });
}

void StatusLine::show(const std::string& text, bool withBox, bool longer, int interval) {
    state_.setPanel(Panel::Message, text);
    if (withBox) {
        dialogs_.messageBox(text, MessageButtons::Ok, MessageIcon::Information, title_);
    }
    clearTimer_->setInterval(interval != 0 ? interval : (longer ? 5000 : 2000));
    clearTimer_->setEnabled(true);
}

}  // namespace quorvin
