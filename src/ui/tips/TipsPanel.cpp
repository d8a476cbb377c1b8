#include "ui/tips/TipsPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/controls/Check.h"
#include "ui/controls/QtText.h"
#include "ui/tips/DidYouKnow.h"

namespace quorvin {

TipsPanel::TipsPanel(DidYouKnow& tips, std::function<void()> help, QWidget* parent)
    : CoverPanel(QStringLiteral("fraDYK"), QStringLiteral("Did you know?"), parent), tips_(tips) {
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* heading = new QVBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Did You Know?"), this);
    caption->setObjectName(QStringLiteral("lblDYKCap"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    hint_ = new QLabel(QStringLiteral("Hint:"), this);
    hint_->setObjectName(QStringLiteral("lblDYKTip"));
    heading->addWidget(caption);
    heading->addWidget(hint_);
    top->addWidget(picture);
    top->addLayout(heading, 1);
    body()->addLayout(top);
    tip_ = new QLabel(this);
    tip_->setObjectName(QStringLiteral("lblDYK"));
    tip_->setWordWrap(true);
    tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tip_->setMinimumSize(320, 90);
    body()->addWidget(tip_, 1);
    doNotShow_ = new controls::Check(this);
    doNotShow_->setObjectName(QStringLiteral("chkDYK"));
    doNotShow_->setCaption(QStringLiteral("Do not display this dialog anymore"));
    doNotShow_->setMinimumHeight(20);
    connect(doNotShow_, &controls::Check::clicked, this,
            [this] { tips_.setDoNotShowAgain(doNotShow_->value() == 1); });
    body()->addWidget(doNotShow_);
    auto* buttons = new QHBoxLayout;
    addButton(buttons, QStringLiteral("cmdDYKPrev"), QStringLiteral("Prev"),
              [this] { tips_.previous(); });
    addButton(buttons, QStringLiteral("cmdDYKNext"), QStringLiteral("Next"),
              [this] { tips_.next(); });
    addButton(buttons, QStringLiteral("cmdHelp"), QStringLiteral("Help"), [help] {
        if (help) help();
    });
    addButton(buttons, QStringLiteral("cmdDYKHide"), QStringLiteral("Hide"),
              [this] { tips_.hide(); });
    body()->addLayout(buttons);
}

void TipsPanel::render() {
    hint_->setText(controls::qs(tips_.hint()));
    tip_->setText(controls::displayText(tips_.tip()));
    if ((doNotShow_->value() == 1) != tips_.doNotShowAgain()) {
        doNotShow_->setValue(tips_.doNotShowAgain() ? 1 : 0);
    }
}

}  // namespace quorvin
