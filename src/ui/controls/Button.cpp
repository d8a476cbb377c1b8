#include "ui/controls/Button.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QShortcut>

#include "ui/controls/QtInput.h"
#include "ui/controls/SystemColors.h"

namespace quorvin::controls {

namespace {

int shiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// The rounded outline: the rectangle less three pixels at each corner.
QRegion outlineRegion(int w, int h) {
    QRegion r(0, 0, w, h);
    const QPoint cut[] = {{0, 0},     {1, 0},         {0, 1},         {w - 2, 0},
                          {w - 1, 0}, {w - 1, 1},     {0, h - 1},     {1, h - 1},
                          {0, h - 2}, {w - 2, h - 1}, {w - 1, h - 1}, {w - 1, h - 2}};
    for (const auto& p : cut) r -= QRegion(p.x(), p.y(), 1, 1);
    return r;
}

}  // namespace

Button::Button(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    overTimer_.setInterval(50);
    connect(&overTimer_, &QTimer::timeout, this, [this] { overTick(); });
    pointerInside_ = [this] { return rect().contains(mapFromGlobal(QCursor::pos())); };
}

void Button::setBackColor(ColorRef c) {
    back_ = c;
    redraw();
}

void Button::setForeColor(ColorRef c) {
    fore_ = c;
    redraw();
}

void Button::setCaption(const QString& caption) {
    caption_ = caption;
    updateAccessKey();
    rects_ = layoutCaption(caption_, font(), width(), height());
    redraw();
}

void Button::setButtonEnabled(bool on) {
    enabled_ = on;
    QWidget::setEnabled(on);
    drawButton(0, true);
}

void Button::setButtonFont(const QFont& f) {
    setFont(f);
    rects_ = layoutCaption(caption_, font(), width(), height());
    redraw();
}

void Button::changeFont(const std::function<void(QFont&)>& change) {
    QFont f = font();
    change(f);
    setButtonFont(f);
}

void Button::setDisplayAsDefault(bool on) {
    displayAsDefault_ = on;
    redraw();
}

void Button::updateAccessKey() {
    accessKey_ = accessKey(caption_.toStdString());
    delete shortcut_;
    shortcut_ = nullptr;
    if (!accessKey_) return;
    shortcut_ =
        new QShortcut(QKeySequence(QStringLiteral("Alt+") + QChar(QLatin1Char(*accessKey_))), this);
    connect(shortcut_, &QShortcut::activated, this, [this] { clickForHost(); });
}

void Button::redraw() {
    drawButton(lastState_ < 0 ? 0 : lastState_, true);
}

void Button::drawButton(int state, bool force) {
    if (!force && state == lastState_ && caption_ == lastCaption_) return;
    if (height() == 0) return;
    lastState_ = state;
    lastCaption_ = caption_;
    look_ = !enabled_           ? ButtonLook::Disabled
            : state == 2        ? ButtonLook::Down
            : over_             ? ButtonLook::Hover
            : displayAsDefault_ ? ButtonLook::Default
                                : ButtonLook::Up;
    surface_ = QImage(size(), QImage::Format_RGB32);
    controls::drawButton(surface_, look_, resolveColor(back_), resolveColor(fore_), caption_,
                         font(), rects_);
    ++paints_;
    update();
}

void Button::paintEvent(QPaintEvent*) {
    if (surface_.size() != size()) redraw();
    QPainter(this).drawImage(0, 0, surface_);
}

void Button::resizeEvent(QResizeEvent*) {
    rects_ = layoutCaption(caption_, font(), width(), height());
    setMask(outlineRegion(width(), height()));
    if (height() > 0) drawButton(0, true);
}

void Button::press(int button, int shift, float x, float y) {
    Q_EMIT mousePressed(button, shift, x, y);
    lastButton_ = button;
    if (button != 2) drawButton(2, false);
}

void Button::release(int button, int shift, float x, float y) {
    Q_EMIT mouseReleased(button, shift, x, y);
    if (button != 2) drawButton(0, false);
}

void Button::clickForHost() {
    if (lastButton_ != 1 || !enabled_) return;
    drawButton(0, true);
    repaint();  // the released look shows before a long clicked() handler runs
    Q_EMIT clicked();
}

void Button::mousePressEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    press(mouseButtonOf(e->button()), shiftState(e->modifiers()), static_cast<float>(p.x()),
          static_cast<float>(p.y()));
}

void Button::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    release(mouseButtonOf(e->button()), shiftState(e->modifiers()), static_cast<float>(p.x()),
            static_cast<float>(p.y()));
    // The system clicks a button released over it.
    if (rect().contains(p.toPoint())) clickForHost();
}

void Button::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    const int buttons = (e->buttons() & Qt::LeftButton ? 1 : 0) |
                        (e->buttons() & Qt::RightButton ? 2 : 0) |
                        (e->buttons() & Qt::MiddleButton ? 4 : 0);
    Q_EMIT mouseMoved(buttons, shiftState(e->modifiers()), static_cast<float>(p.x()),
                      static_cast<float>(p.y()));
    if (buttons != 0 && buttons != 1) return;
    const bool inside = p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
    if (inside && buttons == 0 && !over_) {
        overTimer_.start();
        over_ = true;
        Q_EMIT pointerEntered();
        drawButton(0, true);
    } else if (inside && buttons == 1) {
        drawButton(2, false);
    } else if (!inside) {
        drawButton(0, false);
    }
}

void Button::mouseDoubleClickEvent(QMouseEvent*) {
    if (lastButton_ == 1) press(1, 1, 1, 1);
}

void Button::overTick() {
    if (pointerInside_ && pointerInside_()) return;
    overTimer_.stop();
    over_ = false;
    drawButton(0, true);
    Q_EMIT pointerLeft();
}

void Button::keyPressEvent(QKeyEvent* e) {
    const int code = virtualKeyOf(e->key());
    Q_EMIT keyPressed(code, shiftState(e->modifiers()));
    lastKey_ = code;
    if (code == 32)
        press(1, 1, 1, 1);
    else if (code == 39 || code == 40)
        focusNextChild();
    else if (code == 37 || code == 38)
        focusPreviousChild();
    if (!e->text().isEmpty()) Q_EMIT characterTyped(e->text().at(0).unicode());
}

void Button::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    const int code = virtualKeyOf(e->key());
    Q_EMIT keyReleased(code, shiftState(e->modifiers()));
    if (lastKey_ == 32 && code == 32) {
        release(1, 1, 1, 1);
        lastButton_ = 1;
        clickForHost();
    }
}

void Button::focusInEvent(QFocusEvent*) {
    redraw();
}

void Button::focusOutEvent(QFocusEvent*) {
    redraw();
}

void Button::writeProperties(PropertyBag& bag) const {
    bag.write("TX", caption_);
    bag.write("ENAB", enabled_);
    bag.write("FONT", font());
    bag.write("FOCUSR", focusRect_);
    bag.write("MPTR", mousePointer_);
    bag.write("MICON", QVariant());
    bag.write("BackColor", static_cast<double>(back_));
    bag.write("ForeColor", static_cast<double>(fore_));
}

void Button::readProperties(const PropertyBag& bag) {
    caption_ = bag.read("TX", QString()).toString();
    enabled_ = bag.read("ENAB", true).toBool();
    setFont(bag.read("FONT", font()).value<QFont>());
    focusRect_ = bag.read("FOCUSR", true).toBool();
    mousePointer_ = bag.read("MPTR", 0).toInt();
    back_ = static_cast<ColorRef>(bag.read("BackColor", double(kButtonFace)).toDouble());
    fore_ = static_cast<ColorRef>(bag.read("ForeColor", double(kButtonText)).toDouble());
    QWidget::setEnabled(enabled_);
    updateAccessKey();
    rects_ = layoutCaption(caption_, font(), width(), height());
    drawButton(0, true);
}

Button* makeButton(QWidget* parent, const char* name, const QString& caption,
                   std::function<void()> action, int minWidth) {
    auto* b = new Button(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCaption(caption);
    b->setMinimumSize(minWidth, b->fontMetrics().height() + 12);
    if (action) QObject::connect(b, &Button::clicked, parent, std::move(action));
    return b;
}

}  // namespace quorvin::controls
