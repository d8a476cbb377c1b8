#include "ui/main/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace quorvin {

ElidedLabel::ElidedLabel(QString panelTip, QWidget* parent)
    : QLabel(parent), panelTip_(std::move(panelTip)) {
    setToolTip(panelTip_);
}

void ElidedLabel::setFullText(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    updateTip();
}

bool ElidedLabel::elided() const {
    return shownText() != text();
}

QString ElidedLabel::shownText() const {
    // The text as painted: the font's own eliding also counts the glyphs' overhang.
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const {
    // As small as the panel was made, however long the text: the window does not grow.
    return {minimumWidth(), QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const {
    return {minimumWidth(), QLabel::sizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = shownText();
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateTip();
}

void ElidedLabel::updateTip() {
    setToolTip(elided() ? text() : panelTip_);
}

}  // namespace quorvin
