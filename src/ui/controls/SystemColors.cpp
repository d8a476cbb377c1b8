#include "ui/controls/SystemColors.h"

#include <QApplication>
#include <QPalette>

namespace quorvin::controls {

namespace {

QPalette::ColorRole roleOf(ColorRef index) {
    switch (index) {
        case 5:
            return QPalette::Base;  // window background
        case 8:
            return QPalette::Text;  // window text
        case 13:
            return QPalette::Highlight;
        case 14:
            return QPalette::HighlightedText;
        case 17:
            return QPalette::PlaceholderText;  // grey text
        case 18:
            return QPalette::ButtonText;
        case 20:
            return QPalette::Light;  // 3D highlight
        case 16:
            return QPalette::Mid;  // button shadow
        case 21:
            return QPalette::Dark;
        case 15:
        default:
            return QPalette::Button;
    }
}

}  // namespace

ColorRef resolveColor(ColorRef c) {
    if (!isSystemColor(c)) return c;
    const QColor q = QApplication::palette().color(roleOf(c & 0x7FFFFFFFu));
    return rgb(q.red(), q.green(), q.blue());
}

QColor toQColor(ColorRef c) {
    const ColorRef r = resolveColor(c);
    return QColor(red(r), green(r), blue(r));
}

}  // namespace quorvin::controls
