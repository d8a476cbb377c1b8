#include "ui/main/RunButtons.h"
#include "ui/controls/QtText.h"

#include <QActionGroup>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>

#include "core/state/RunButtonsState.h"
#include "ui/controls/Button.h"

namespace quorvin {

namespace {
using controls::qs;
}  // namespace

RunButtons::RunButtons(RunButtonActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    new QHBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    startButton_ = make("cmdStart", "Click here to start running the script.", actions_.start);
    stopButton_ = make("cmdStop",
                       "Click here to stop anything Quorvin is doing.  You may also press "
                       "StopKey, which does the same thing.",
                       actions_.stop);
    repeatButton_ = make("cmdRepeat",
                         "This feature will keep Quorvin running current script over and over "
                         "again until Stop is clicked or StopKey is pressed.",
                         actions_.repeat);
    recordButton_ = make("cmdRecord",
                         "This feature will record anything you do with your mouse and keyboard "
                         "and create/update new/current script respectively.",
                         actions_.record);
    buildRecordMenu();
    recordOptionsButton_ = make("cmdRecOptions", "Click here to change options for recording.",
                                [this] { recordMenu_->popup(QCursor::pos()); });
    recordOptionsButton_->setCaption(QString(QChar(0x25BE)));
    recordOptionsButton_->setMaximumWidth(24);
}

void RunButtons::buildRecordMenu() {
    recordMenu_ = new QMenu(QStringLiteral("Record Menu"), this);
    recordMenu_->setObjectName(QStringLiteral("mnuRecMain"));
    // A pair of radio items: clicking the checked one leaves it checked.
    auto* pair = new QActionGroup(recordMenu_);
    pair->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const auto item = [this, pair](const char* name, const char* caption, bool fromSelected) {
        QAction* a = recordMenu_->addAction(QString::fromLatin1(caption));
        pair->addAction(a);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, fromSelected] {
            if (actions_.recordFrom) actions_.recordFrom(fromSelected);
        });
        return a;
    };
    fromBeginning_ = item("mnuRecBeginning", "Record From the Beginning", false);
    fromSelected_ = item("mnuRecSelected", "Record From Selected Step", true);
}

controls::Button* RunButtons::make(const char* name, const char* tip,
                                   std::function<void()> action) {
    auto* b = new controls::Button(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setMinimumHeight(fontMetrics().height() + 14);
    layout()->addWidget(b);
    connect(b, &controls::Button::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    return b;
}

void RunButtons::render(const RunButtonsState& runButtons) {
    const std::pair<controls::Button*, const ButtonState*> shown[] = {
        {startButton_, &runButtons.start()},
        {stopButton_, &runButtons.stop()},
        {repeatButton_, &runButtons.repeat()},
        {recordButton_, &runButtons.record()}};
    for (const auto& [widget, b] : shown) {
        if (widget->caption() != qs(b->caption)) widget->setCaption(qs(b->caption));
        if (widget->backColor() != b->backColor) widget->setBackColor(b->backColor);
    }
    const std::pair<controls::Button*, bool> enabled[] = {
        {startButton_, runButtons.start().enabled && static_cast<bool>(actions_.start)},
        {stopButton_, runButtons.stop().enabled && static_cast<bool>(actions_.stop)},
        {repeatButton_, runButtons.repeat().enabled},
        {recordButton_, runButtons.record().enabled && static_cast<bool>(actions_.record)},
        {recordOptionsButton_, runButtons.record().enabled && runButtons.recordOptions().enabled}};
    for (const auto& [widget, on] : enabled) {
        if (widget->isButtonEnabled() != on) widget->setButtonEnabled(on);
    }
    // The ticks are the state's: a click on the checked item leaves it checked.
    fromBeginning_->setChecked(runButtons.recordFromBeginning());
    fromSelected_->setChecked(runButtons.recordFromSelected());
}

}  // namespace quorvin
