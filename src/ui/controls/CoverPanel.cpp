#include "ui/controls/CoverPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/controls/Button.h"
#include "ui/controls/QtInput.h"

namespace quorvin {

CoverPanel::CoverPanel(const QString& name, const QString& title, QWidget* parent)
    : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    body_ = new QVBoxLayout(this);
    auto* caption = new QLabel(title, this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    body_->addWidget(caption);
    hide();
}

void CoverPanel::addOkCancel(const QString& prefix, std::function<void()> ok,
                             std::function<void()> cancel) {
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, std::function<void()>> defs[] = {{"OK", std::move(ok)},
                                                                  {"Cancel", std::move(cancel)}};
    for (int i = 0; i < 2; ++i) {
        addButton(buttons, prefix + QString::number(i), QString::fromLatin1(defs[i].first),
                  defs[i].second);
    }
    body_->addLayout(buttons);
}

controls::Button* CoverPanel::addButton(QBoxLayout* row, const QString& name,
                                        const QString& caption, std::function<void()> action) {
    auto* b = controls::makeButton(this, "", caption, std::move(action), 80);
    b->setObjectName(name);
    row->addWidget(b);
    return b;
}

int CoverPanel::enterOrEscape(QEvent* keyPress) {
    const int vk = controls::virtualKeyOf(static_cast<QKeyEvent*>(keyPress)->key());
    return vk == 13 || vk == 27 ? vk : 0;
}

}  // namespace quorvin
