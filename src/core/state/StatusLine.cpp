#include "core/state/StatusLine.h"

#include "core/state/StatusPanels.h"

namespace quorvin {

StatusLine::StatusLine(StatusPanels& panels, EventLoop& loop, Dialogs& dialogs, std::string title)
    : panels_(panels), dialogs_(dialogs), title_(std::move(title)) {
    clearTimer_ = loop.createTimer(2000, [this] {
        clearTimer_->setEnabled(false);
        panels_.setPanel(Panel::Message, "");
    });
}

void StatusLine::show(const std::string& text, StatusTime time, StatusBox box) {
    display(text, box, time == StatusTime::Long ? 5000 : 2000);
}

void StatusLine::showFor(const std::string& text, int milliseconds) {
    display(text, StatusBox::None, milliseconds);
}

void StatusLine::display(const std::string& text, StatusBox box, int milliseconds) {
    panels_.setPanel(Panel::Message, text);
    if (box == StatusBox::Shown) {
        dialogs_.messageBox(text, MessageButtons::Ok, MessageIcon::Information, title_);
    }
    clearTimer_->setInterval(milliseconds);
    clearTimer_->setEnabled(true);
}

}  // namespace quorvin
