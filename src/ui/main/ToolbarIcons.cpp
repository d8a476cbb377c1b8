#include "ui/main/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorvin {

namespace {

constexpr int kSize = 24;

// Draws the picture of a key in one colour scheme.
void draw(QPainter& p, const QString& key, QColor main, QColor accent) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(main.darker(160), 1.2));
    if (key == QLatin1String("save")) {
        p.setBrush(main);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3.5, 10, 6));
        p.setBrush(accent);
        p.drawRect(QRectF(6, 13, 12, 7));
    } else if (key == QLatin1String("load")) {
        QPainterPath folder;
        folder.moveTo(2, 7);
        folder.lineTo(9, 7);
        folder.lineTo(11, 9);
        folder.lineTo(22, 9);
        folder.lineTo(22, 20);
        folder.lineTo(2, 20);
        folder.closeSubpath();
        p.setBrush(accent);
        p.drawPath(folder);
        p.setBrush(main);
        p.drawRect(QRectF(4, 12, 18, 8));
    } else if (key == QLatin1String("settings")) {
        p.setBrush(main);
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(12, 12);
            p.rotate(45.0 * i);
            p.drawRect(QRectF(-2, -10, 4, 5));
            p.restore();
        }
        p.drawEllipse(QPointF(12, 12), 7, 7);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 12), 3, 3);
    } else {
        // About, Help and Exit: a round badge with a sign.
        p.setBrush(key == QLatin1String("exit") ? accent : main);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        if (key == QLatin1String("exit")) {
            p.drawLine(QPointF(8, 8), QPointF(16, 16));
            p.drawLine(QPointF(16, 8), QPointF(8, 16));
        } else {
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(15);
            p.setFont(f);
            p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter,
                       key == QLatin1String("help") ? QStringLiteral("?") : QStringLiteral("i"));
        }
    }
}

QPixmap picture(const QString& key, QColor main, QColor accent) {
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    draw(p, key, main, accent);
    return pm;
}

}  // namespace

QIcon toolbarIcon(const QString& key) {
    QIcon icon;
    const QColor blue(52, 101, 164), orange(233, 150, 40), grey(170, 170, 170);
    icon.addPixmap(picture(key, blue, orange), QIcon::Normal);
    icon.addPixmap(picture(key, grey, grey.lighter(115)), QIcon::Disabled);
    icon.addPixmap(picture(key, blue.lighter(140), orange.lighter(120)), QIcon::Active);
    return icon;
}

}  // namespace quorvin
