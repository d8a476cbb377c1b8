#include "ui/tray/TrayIcon.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "ui/tray/TrayChoice.h"

namespace quorvin {

namespace {

/// A round "Q" badge: the program has no icon file of its own.
QIcon trayPicture() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2d, 0x6c, 0xb5));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 30, 30);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(20);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Q"));
    return QIcon(pixmap);
}

}  // namespace

TrayIcon::TrayIcon(TrayChoice& choice)
    : choice_(choice), menu_(std::make_unique<QMenu>()),
      icon_(std::make_unique<QSystemTrayIcon>(trayPicture())) {
    icon_->setToolTip(QStringLiteral("Quorvin"));
    icon_->setContextMenu(menu_.get());
    QObject::connect(menu_.get(), &QMenu::aboutToShow, menu_.get(), [this] { render(); });
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, menu_.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) {
                             choice_.choose({"", TrayAction::ShowWindow});
                         }
                     });
    render();
}

TrayIcon::~TrayIcon() = default;

bool TrayIcon::available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::show() {
    icon_->show();
}

void TrayIcon::render() {
    menu_->clear();
    for (const TrayItem& item : choice_.items()) {
        if (item.action == TrayAction::PauseHotKeys || item.action == TrayAction::Quit) {
            menu_->addSeparator();
        }
        QAction* action = menu_->addAction(QString::fromStdString(item.text));
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
        // Queued: the menu is cleared when it opens again, and a script's run outlasts it.
        QObject::connect(action, &QAction::triggered, menu_.get(), [this, item] {
            choice_.choose(item);
            render();
        }, Qt::QueuedConnection);
    }
}

}  // namespace quorvin
