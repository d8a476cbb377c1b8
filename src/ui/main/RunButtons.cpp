#include "ui/main/RunButtons.h"

#include <QHBoxLayout>

#include "core/MainState.h"
#include "ui/controls/xpButton.h"

namespace quorvin {

namespace {
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

RunButtons::RunButtons(std::function<void()> start, std::function<void()> stop,
                       std::function<void()> repeat, QWidget* parent)
    : QWidget(parent), start_(std::move(start)), stop_(std::move(stop)) {
    new QHBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    startButton_ = make("cmdStart", "Click here to start running the script.", start_);
    stopButton_ = make("cmdStop",
                       "Click here to stop anything Quorvin is doing.  You may also press "
                       "StopKey, which does the same thing.",
                       stop_);
    repeatButton_ = make("cmdRepeat",
                         "This feature will keep Quorvin running current script over and over "
                         "again until Stop is clicked or StopKey is pressed.",
                         std::move(repeat));
    recordButton_ = make("cmdRecord",
                         "This feature will record anything you do with your mouse and keyboard "
                         "and create/update new/current script respectively.",
                         nullptr);
    recordOptionsButton_ =
        make("cmdRecOptions", "Click here to change options for recording.", nullptr);
    recordOptionsButton_->setCaption(QString(QChar(0x25BE)));
    recordOptionsButton_->setMaximumWidth(24);
}

controls::xpButton* RunButtons::make(const char* name, const char* tip,
                                     std::function<void()> action) {
    auto* b = new controls::xpButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setMinimumHeight(fontMetrics().height() + 14);
    layout()->addWidget(b);
    connect(b, &controls::xpButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    return b;
}

void RunButtons::render(const MainState& state) {
    const std::pair<controls::xpButton*, const ButtonState*> shown[] = {
        {startButton_, &state.start()},
        {stopButton_, &state.stop()},
        {repeatButton_, &state.repeat()},
        {recordButton_, &state.record()}};
    for (const auto& [widget, b] : shown) {
        if (widget->caption() != qs(b->caption)) widget->setCaption(qs(b->caption));
        if (widget->backColor() != b->backColor) widget->setBackColor(b->backColor);
    }
    const std::pair<controls::xpButton*, bool> enabled[] = {
        {startButton_, state.start().enabled && static_cast<bool>(start_)},
        {stopButton_, state.stop().enabled && static_cast<bool>(stop_)},
        {repeatButton_, state.repeat().enabled},
        {recordButton_, state.record().enabled},
        {recordOptionsButton_, state.record().enabled && state.recordOptions().enabled}};
    for (const auto& [widget, on] : enabled) {
        if (widget->isButtonEnabled() != on) widget->setButtonEnabled(on);
    }
}

}  // namespace quorvin
