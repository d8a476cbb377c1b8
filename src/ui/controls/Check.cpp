#include "ui/controls/Check.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/QtInput.h"
#include "ui/controls/SystemColors.h"

namespace quorvin::controls {

namespace {

constexpr int kPicture = 13;
constexpr int kCaptionGap = 5;

}  // namespace

Check::Check(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);  // no keyboard handling at all
    hoverTimer_.setInterval(200);
    connect(&hoverTimer_, &QTimer::timeout, this, [this] { tick(); });
    pointerInside_ = [this] { return rect().contains(mapFromGlobal(QCursor::pos())); };
    caption_ = hostName_;
}

QRect Check::pictureRect() const {
    return QRect(0, height() / 2 - kPicture / 2, kPicture, kPicture);
}

void Check::showPicture(CheckLook look, int value) {
    // A value other than 0, 1 and 2 selects no picture: the one shown stays.
    if (value < 0 || value > 2) return;
    look_ = look;
    pictureValue_ = value;
    update();
}

int Check::setValue(int value) {
    value_ = value < 0 ? 0 : value;
    showPicture(enabled_ ? CheckLook::Idle : CheckLook::Disabled, value_);
    Q_EMIT clicked();
    return value_;
}

void Check::setCheckEnabled(bool on) {
    enabled_ = on;
    if (!on) {
        showPicture(CheckLook::Disabled, value_);
        hoverTimer_.stop();
    } else {
        showPicture(CheckLook::Idle, value_);
        hoverTimer_.start();
    }
    update();
}

void Check::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Check::setForeColor(ColorRef c) {
    fore_ = c;
    update();
}

void Check::setBackColor(ColorRef c) {
    back_ = c;
    update();
}

void Check::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(back_));
    p.drawImage(pictureRect().topLeft(), checkPicture(look_, pictureValue_));
    p.setPen(enabled_ ? toQColor(fore_) : palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(rect().adjusted(kPicture + kCaptionGap, 0, 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption_);
}

void Check::mousePressEvent(QMouseEvent* e) {
    if (!enabled_) return;
    const QPointF pos = e->position();
    Q_EMIT mousePressed(mouseButtonOf(e->button()), 0, static_cast<float>(pos.x()),
                        static_cast<float>(pos.y()));
    if (e->button() == Qt::RightButton) return;
    hoverTimer_.stop();
    // The value changes here, directly: clicked() comes with the release.
    switch (value_) {
        case 0:
            showPicture(CheckLook::Pushed, 0);
            value_ = 1;
            break;
        case 1:
            showPicture(CheckLook::Pushed, 1);
            value_ = 0;
            break;
        case 2:
            showPicture(CheckLook::Pushed, 2);
            value_ = 0;
            break;
        default:
            break;
    }
}

void Check::mouseReleaseEvent(QMouseEvent* e) {
    if (!enabled_ || e->button() == Qt::RightButton) return;
    Q_EMIT clicked();
    hoverTimer_.start();
}

void Check::mouseMoveEvent(QMouseEvent*) {
    if (!enabled_) return;
    if (!hoverTimer_.isActive()) hoverTimer_.start();
    showPicture(CheckLook::Over, value_);
}

void Check::showEvent(QShowEvent*) {
    if (enabled_) hoverTimer_.start();
}

void Check::tick() {
    if (!enabled_) return;
    if (pointerInside_ && pointerInside_()) return;
    showPicture(CheckLook::Idle, value_);
    hoverTimer_.stop();
}

void Check::writeProperties(PropertyBag& bag) const {
    bag.write("Value", value_, 0);
    bag.write("Caption", caption_, hostName_);
    bag.write("Enabled", enabled_, true);
    bag.write("Font", font(), QFont());
    bag.write("ForeColor", static_cast<double>(fore_), double(kButtonText));
    bag.write("Caption", caption_, QStringLiteral("chkText"));
    bag.write("BackColor", static_cast<double>(back_), double(kButtonFace));
    bag.write("ForeColor", static_cast<double>(fore_), double(kButtonText));
}

void Check::readProperties(const PropertyBag& bag) {
    setValue(bag.read("Value", 0).toInt());
    caption_ = bag.read("Caption", hostName_).toString();
    setFont(bag.read("Font", font()).value<QFont>());
    back_ = static_cast<ColorRef>(bag.read("BackColor", double(kButtonFace)).toDouble());
    fore_ = static_cast<ColorRef>(bag.read("ForeColor", double(kButtonText)).toDouble());
    setCheckEnabled(bag.read("Enabled", true).toBool());
}

}  // namespace quorvin::controls
