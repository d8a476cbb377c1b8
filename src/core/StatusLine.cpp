#include "core/StatusLine.h"

#include "core/StatusPanels.h"

namespace quorvin {

StatusLine::StatusLine(StatusPanels& panels, EventLoop& loop, Dialogs& dialogs, std::string title)
    : panels_(panels), dialogs_(dialogs), title_(std::move(title)) {
    clearTimer_ = loop.createTimer(2000, [this] {
        clearTimer_->setEnabled(false);
        panels_.setPanel(Panel::Message, "");
    });
}

void StatusLine::show(const std::string& text, bool withBox, bool longer, int interval) {
    panels_.setPanel(Panel::Message, text);
    if (withBox) {
        dialogs_.messageBox(text, MessageButtons::Ok, MessageIcon::Information, title_);
    }
    clearTimer_->setInterval(interval != 0 ? interval : (longer ? 5000 : 2000));
    clearTimer_->setEnabled(true);
}

}  // namespace quorvin
