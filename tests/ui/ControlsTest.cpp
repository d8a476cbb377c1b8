// The owner-drawn controls, painted into images and checked pixel by pixel, and driven by
// mouse and key events.
#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "ui/controls/Button.h"
#include "ui/controls/Check.h"

using namespace quorvin;
using namespace quorvin::controls;

namespace {

ColorRef at(const QImage& img, int x, int y) {
    const QRgb p = img.pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

QString str(ColorRef c) {
    return QStringLiteral("(%1,%2,%3)").arg(red(c)).arg(green(c)).arg(blue(c));
}

constexpr int W = 100, H = 30;
constexpr ColorRef kBack = rgb(236, 233, 216), kFore = rgb(0, 0, 0), kDark = rgb(0, 60, 115);
const ColorRef kBase = shadeColor(kBack, 64);

QImage paint(ButtonLook look) {
    QImage img(W, H, QImage::Format_RGB32);
    QFont font;
    drawButton(img, look, kBack, kFore, QStringLiteral("OK"), font,
               layoutCaption(QStringLiteral("OK"), font, W, H));
    return img;
}

void send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

#define COMPARE_COLOR(img, x, y, expected) QCOMPARE(str(at(img, x, y)), str(expected))

class ControlsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void shadeColorClampsAndScalesBlue_data();
    void shadeColorClampsAndScalesBlue();
    void upLookHasOutlineGradientAndPlainEdge();
    void hoverAndDefaultEdges_data();
    void hoverAndDefaultEdges();
    void downLookReversesTheGradient();
    void disabledLookIsFlat();
    void heightZeroDrawsNothing();
    void rightPressNeverClicksButSpaceDoes();
    void dragOutAndBackIn();
    void mouseOverOnceAndOutAfterLeaving();
    void accessKeys_data();
    void accessKeys();
    void unchangedPaintsAreSkipped();
    void buttonPropertiesRoundTrip();
    void checkClicksCycleTheValue_data();
    void checkClicksCycleTheValue();
    void checkValueWrites();
    void checkDisabledIgnoresPresses();
    void checkPropertiesKeepBothCaptions();
    void checkPicturesAreAllDifferent();
    void sheetOfEveryLook();
    void accessKeyClicks();
    void captionIsCentredAndPressedMovesIt();
    void systemColoursAreLookedUpOnEveryPaint();
    void fontPartsRelayTheCaption();
};

void ControlsTest::fontPartsRelayTheCaption() {
    Button b;
    b.resize(120, 30);
    b.show();
    b.setCaption(QStringLiteral("Change"));
    const int paints = b.paints();
    b.setFontBold(true);
    b.setFontSize(14);
    QVERIFY(b.fontBold());
    QCOMPARE(b.fontSize(), 14);
    QVERIFY(b.paints() >= paints + 2);  // every change repaints
    QFont f = b.font();
    QCOMPARE(
        layoutCaption(b.caption(), f, 120, 30).normal.height(),
        QFontMetrics(f).boundingRect(QRect(1, 0, 117, 28), Qt::TextWordWrap, b.caption()).height());
}

void ControlsTest::accessKeyClicks() {
    QWidget host;
    auto* b = new Button(&host);
    b->resize(80, 24);
    b->setCaption(QStringLiteral("&Save"));
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QSignalSpy clicks(b, &Button::clicked);
    QTest::keyClick(&host, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(clicks.count(), 1);
    QTest::keyClick(&host, Qt::Key_X, Qt::AltModifier);
    QCOMPARE(clicks.count(), 1);
}

void ControlsTest::captionIsCentredAndPressedMovesIt() {
    QFont font;
    const auto one = layoutCaption(QStringLiteral("START"), font, 105, 37);
    QCOMPARE(one.pressed, one.normal.translated(1, 1));
    // Centred: the space left and right differ by at most the halving's pixel.
    QVERIFY(std::abs(one.normal.left() - (105 - 1 - one.normal.right())) <= 2);
    const auto two = layoutCaption(QStringLiteral("Change number of steps"), font, 60, 60);
    QVERIFY(two.normal.height() >= 2 * QFontMetrics(font).height());  // broken into lines
    QVERIFY(std::abs(two.normal.top() - (60 - 1 - two.normal.bottom())) <= 2);
}

void ControlsTest::systemColoursAreLookedUpOnEveryPaint() {
    QPalette saved = QApplication::palette();
    QPalette p = saved;
    p.setColor(QPalette::Base, QColor(10, 20, 30));
    QApplication::setPalette(p);
    Button b;
    b.resize(60, 20);
    b.show();
    b.setBackColor(0x80000005);  // the window background colour
    QCOMPARE(str(at(b.surface(), 1, 0)), str(rgb(10, 20, 30)));
    p.setColor(QPalette::Base, QColor(200, 100, 50));
    QApplication::setPalette(p);
    b.setCaption(QStringLiteral("x"));  // the next paint
    QCOMPARE(str(at(b.surface(), 1, 0)), str(rgb(200, 100, 50)));
    QApplication::setPalette(saved);
}

void ControlsTest::shadeColorClampsAndScalesBlue_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<int>("d");
    QTest::addColumn<uint>("expected");
    QTest::newRow("lighter") << uint(rgb(236, 233, 216)) << 64 << uint(rgb(255, 255, 255));
    QTest::newRow("darker") << uint(rgb(200, 200, 96)) << -48 << uint(rgb(152, 152, 72));
    QTest::newRow("clamp high") << uint(rgb(250, 250, 250)) << 64 << uint(rgb(255, 255, 255));
    QTest::newRow("clamp low") << uint(rgb(10, 10, 10)) << -48 << uint(rgb(0, 0, 8));
}

void ControlsTest::shadeColorClampsAndScalesBlue() {
    QFETCH(uint, colour);
    QFETCH(int, d);
    QFETCH(uint, expected);
    QCOMPARE(str(shadeColor(colour, d)), str(expected));
}

void ControlsTest::upLookHasOutlineGradientAndPlainEdge() {
    const QImage img = paint(ButtonLook::Up);
    COMPARE_COLOR(img, 1, 0, kBack);  // row 0 keeps the back colour outside the outline
    for (auto [x, y] : {std::pair{2, 0},
                        {W - 3, 0},
                        {0, 2},
                        {0, H - 3},
                        {2, H - 1},
                        {W - 1, 2},
                        {1, 1},
                        {1, H - 2},
                        {W - 2, 1},
                        {W - 2, H - 2}}) {
        COMPARE_COLOR(img, x, y, kDark);
    }
    COMPARE_COLOR(img, W - 2, 0, kBack);                // a line leaves out its end point
    COMPARE_COLOR(img, 10, 5, shadeColor(kBase, -15));  // 90 / 30 x 5
    COMPARE_COLOR(img, 10, 25, shadeColor(kBase, -75));
    COMPARE_COLOR(img, 50, H - 2, shadeColor(kBase, -48));
    COMPARE_COLOR(img, 50, 1, shadeColor(kBase, 16));
    COMPARE_COLOR(img, 50, 2, shadeColor(kBase, 10));
    COMPARE_COLOR(img, 1, 10, shadeColor(kBase, -5));
    COMPARE_COLOR(img, 2, 10, shadeColor(kBase, -10));
    COMPARE_COLOR(img, W - 2, 10, shadeColor(kBase, -36));
    COMPARE_COLOR(img, W - 3, 10, shadeColor(kBase, -24));
}

void ControlsTest::hoverAndDefaultEdges_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<uint>("frame");
    QTest::addColumn<uint>("bottom");
    QTest::addColumn<uint>("top");
    QTest::addColumn<uint>("second");
    QTest::addColumn<uint>("sides");
    QTest::newRow("hover") << int(ButtonLook::Hover) << uint(rgb(255, 178, 49))
                           << uint(rgb(231, 150, 0)) << uint(rgb(255, 243, 206))
                           << uint(rgb(255, 219, 140)) << uint(rgb(255, 203, 107));
    QTest::newRow("default") << int(ButtonLook::Default) << uint(rgb(140, 174, 231))
                             << uint(rgb(107, 130, 239)) << uint(rgb(206, 231, 255))
                             << uint(rgb(189, 215, 247)) << uint(rgb(181, 209, 240));
}

void ControlsTest::hoverAndDefaultEdges() {
    QFETCH(int, look);
    QFETCH(uint, frame);
    QFETCH(uint, bottom);
    QFETCH(uint, top);
    QFETCH(uint, second);
    QFETCH(uint, sides);
    const QImage img = paint(static_cast<ButtonLook>(look));
    COMPARE_COLOR(img, 1, 10, frame);
    COMPARE_COLOR(img, W - 2, 10, frame);
    COMPARE_COLOR(img, 50, H - 2, bottom);
    COMPARE_COLOR(img, 50, 1, top);
    COMPARE_COLOR(img, 50, 2, second);
    COMPARE_COLOR(img, 2, 10, sides);
    COMPARE_COLOR(img, W - 3, 10, sides);
    COMPARE_COLOR(img, 0, 10, kDark);
}

void ControlsTest::downLookReversesTheGradient() {
    const QImage img = paint(ButtonLook::Down);
    const ColorRef base = shadeColor(kBase, -32);
    COMPARE_COLOR(img, 10, H - 5, shadeColor(base, -15));  // darker towards the top
    COMPARE_COLOR(img, 10, 5, shadeColor(base, -75));
    for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}, {1, 1}}) {
        COMPARE_COLOR(img, x, y, kDark);
    }
    COMPARE_COLOR(img, 50, 1, shadeColor(base, -32));
    COMPARE_COLOR(img, 1, 10, shadeColor(base, -32));
    COMPARE_COLOR(img, 2, 10, shadeColor(base, -22));
    COMPARE_COLOR(img, W - 3, 10, base);
    COMPARE_COLOR(img, 50, H - 2, shadeColor(base, 16));
}

void ControlsTest::disabledLookIsFlat() {
    const QImage img = paint(ButtonLook::Disabled);
    COMPARE_COLOR(img, 10, 5, shadeColor(kBase, -24));
    COMPARE_COLOR(img, 10, 25, shadeColor(kBase, -24));
    COMPARE_COLOR(img, 0, 10, shadeColor(kBase, -84));
    COMPARE_COLOR(img, 0, 0, shadeColor(kBase, -84));
    COMPARE_COLOR(img, 1, 1, shadeColor(kBase, -72));
    COMPARE_COLOR(img, W - 2, H - 2, shadeColor(kBase, -72));
}

void ControlsTest::heightZeroDrawsNothing() {
    Button b;
    b.resize(50, 0);
    b.show();
    b.setCaption(QStringLiteral("x"));
    QCOMPARE(b.paints(), 0);
    b.resize(50, 20);
    QVERIFY(b.paints() > 0);
    QCOMPARE(b.mask().contains(QPoint(0, 0)), false);
    QCOMPARE(b.mask().contains(QPoint(1, 1)), true);
    QCOMPARE(b.mask().contains(QPoint(49, 18)), false);
}

void ControlsTest::rightPressNeverClicksButSpaceDoes() {
    Button b;
    b.resize(80, 24);
    b.setCaption(QStringLiteral("Go"));
    b.show();
    QSignalSpy clicks(&b, &Button::clicked), downs(&b, &Button::mousePressed);
    QTest::mousePress(&b, Qt::RightButton, {}, QPoint(10, 10));
    QVERIFY(b.look() != ButtonLook::Down);
    QTest::mouseRelease(&b, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(downs.count(), 1);
    b.setFocus();
    QTest::keyPress(&b, Qt::Key_Space);
    QCOMPARE(b.look(), ButtonLook::Down);
    QTest::keyRelease(&b, Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 2);
}

void ControlsTest::dragOutAndBackIn() {
    Button b;
    b.resize(80, 24);
    b.show();
    QSignalSpy clicks(&b, &Button::clicked);
    send(&b, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(b.look(), ButtonLook::Down);
    send(&b, QEvent::MouseMove, {200, 10}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(b.look(), ButtonLook::Up);
    send(&b, QEvent::MouseMove, {20, 12}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(b.look(), ButtonLook::Down);
    send(&b, QEvent::MouseMove, {200, 10}, Qt::NoButton, Qt::LeftButton);
    send(&b, QEvent::MouseButtonRelease, {200, 10}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(b.look(), ButtonLook::Up);
}

void ControlsTest::mouseOverOnceAndOutAfterLeaving() {
    Button b;
    b.resize(80, 24);
    bool inside = true;
    b.setPointerInside([&] { return inside; });
    b.show();
    QSignalSpy over(&b, &Button::pointerEntered), out(&b, &Button::pointerLeft);
    send(&b, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
    send(&b, QEvent::MouseMove, {12, 11}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(over.count(), 1);
    QCOMPARE(b.look(), ButtonLook::Hover);
    QTest::qWait(120);
    QCOMPARE(out.count(), 0);
    inside = false;
    QTRY_COMPARE_WITH_TIMEOUT(out.count(), 1, 1000);
    QCOMPARE(b.look(), ButtonLook::Up);
}

void ControlsTest::accessKeys_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::newRow("&Save") << QStringLiteral("&Save") << QStringLiteral("s");
    QTest::newRow("Fish && Chips") << QStringLiteral("Fish && Chips") << QString();
    QTest::newRow("&&Save &Now") << QStringLiteral("&&Save &Now") << QStringLiteral("n");
    QTest::newRow("ends with &") << QStringLiteral("Save&") << QString();
    QTest::newRow("one character") << QStringLiteral("&") << QString();
}

void ControlsTest::accessKeys() {
    QFETCH(QString, caption);
    QFETCH(QString, key);
    const auto k = accessKey(caption.toStdString());
    QCOMPARE(k ? QString(QChar(QLatin1Char(*k))) : QString(), key);
}

void ControlsTest::unchangedPaintsAreSkipped() {
    Button b;
    b.resize(80, 24);
    b.setPointerInside([] { return true; });
    b.show();
    send(&b, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
    send(&b, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    const int paints = b.paints();
    for (int i = 0; i < 20; ++i) {
        send(&b, QEvent::MouseMove, {10 + i, 10}, Qt::NoButton, Qt::LeftButton);
    }
    QCOMPARE(b.paints(), paints);
}

void ControlsTest::buttonPropertiesRoundTrip() {
    Button b;
    b.resize(80, 24);
    b.setCaption(QStringLiteral("&Save"));
    b.setBackColor(rgb(1, 2, 3));
    b.setButtonEnabled(false);
    PropertyBag bag;
    b.writeProperties(bag);
    QCOMPARE(QVector<std::string>(bag.names().begin(), bag.names().end()),
             (QVector<std::string>{"TX", "ENAB", "FONT", "FOCUSR", "MPTR", "MICON", "BackColor",
                                   "ForeColor"}));
    Button c;
    c.resize(80, 24);
    c.readProperties(bag);
    QCOMPARE(c.caption(), QStringLiteral("&Save"));
    QCOMPARE(c.backColor(), rgb(1, 2, 3));
    QCOMPARE(c.foreColor(), ColorRef(0x80000012));
    QCOMPARE(c.isButtonEnabled(), false);
    QCOMPARE(c.look(), ButtonLook::Disabled);
    QCOMPARE(*c.accessKeyChar(), 's');
    Button d;
    d.readProperties(PropertyBag());
    QCOMPARE(d.backColor(), ColorRef(0x8000000F));
    QCOMPARE(d.isButtonEnabled(), true);
}

void ControlsTest::checkClicksCycleTheValue_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("pushedPicture");
    QTest::newRow("unchecked") << 0 << 1 << 0;
    QTest::newRow("checked") << 1 << 0 << 1;
    QTest::newRow("greyed") << 2 << 0 << 2;
    QTest::newRow("seven") << 7 << 7 << -1;
}

void ControlsTest::checkClicksCycleTheValue() {
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, pushedPicture);
    Check c;
    c.resize(120, 20);
    c.show();
    c.setValue(before);
    QSignalSpy clicks(&c, &Check::clicked), downs(&c, &Check::mousePressed);
    const CheckLook lookBefore = c.look();
    QTest::mousePress(&c, Qt::LeftButton, {}, c.pictureRect().center());
    QCOMPARE(downs.count(), 1);
    QCOMPARE(clicks.count(), 0);  // the value changes on the press, clicked() comes on release
    QCOMPARE(c.value(), after);
    if (pushedPicture >= 0) {
        QCOMPARE(c.look(), CheckLook::Pushed);
        QCOMPARE(c.pictureValue(), pushedPicture);
    } else {
        QCOMPARE(c.look(), lookBefore);
    }
    QTest::mouseRelease(&c, Qt::LeftButton, {}, c.pictureRect().center());
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(&c, Qt::RightButton, {}, c.pictureRect().center());
    QCOMPARE(c.value(), after);
    QCOMPARE(downs.count(), 2);
    QCOMPARE(clicks.count(), 1);
}

void ControlsTest::checkValueWrites() {
    Check c;
    QSignalSpy clicks(&c, &Check::clicked);
    QCOMPARE(c.setValue(-5), 0);
    QCOMPARE(c.value(), 0);
    c.setValue(1);
    c.setValue(1);
    QCOMPARE(clicks.count(), 3);  // every write raises clicked()
    c.setValue(7);
    QCOMPARE(c.value(), 7);
    QCOMPARE(c.pictureValue(), 1);  // 7 selects no picture: the last one stays
    QTest::keyClick(&c, Qt::Key_Space);
    QCOMPARE(c.value(), 7);  // no keyboard handling
}

void ControlsTest::checkDisabledIgnoresPresses() {
    Check c;
    c.resize(120, 20);
    c.show();
    c.setCheckEnabled(false);
    QCOMPARE(c.look(), CheckLook::Disabled);
    QVERIFY(!c.hoverTimer().isActive());
    QSignalSpy downs(&c, &Check::mousePressed);
    QTest::mouseClick(&c, Qt::LeftButton, {}, c.pictureRect().center());
    QCOMPARE(downs.count(), 0);
    QCOMPARE(c.value(), 0);
    c.setCheckEnabled(true);
    QCOMPARE(c.look(), CheckLook::Idle);
    QVERIFY(c.hoverTimer().isActive());
}

void ControlsTest::checkPropertiesKeepBothCaptions() {
    for (const QString& caption : {QStringLiteral("chkText"), QStringLiteral("Check1"),
                                   QStringLiteral("Display Countdown")}) {
        Check c;
        c.setHostName(QStringLiteral("Check1"));
        c.setCaption(caption);
        c.setValue(2);
        c.setForeColor(rgb(9, 8, 7));
        PropertyBag bag;
        c.writeProperties(bag);
        QVERIFY(!bag.has("Enabled"));  // equal to its default: not written
        Check d;
        d.setHostName(QStringLiteral("Check1"));
        d.readProperties(bag);
        QCOMPARE(d.caption(), caption);
        QCOMPARE(d.value(), 2);
        QCOMPARE(d.foreColor(), rgb(9, 8, 7));
    }
}

void ControlsTest::checkPicturesAreAllDifferent() {
    QVector<QImage> all;
    for (auto look : {CheckLook::Idle, CheckLook::Over, CheckLook::Pushed, CheckLook::Disabled}) {
        for (int v = 0; v < 3; ++v) {
            const QImage img = checkPicture(look, v);
            QCOMPARE(img.size(), QSize(13, 13));
            for (const auto& other : all) QVERIFY(img != other);
            all.push_back(img);
        }
    }
}

void ControlsTest::sheetOfEveryLook() {
    // Every look of both controls, four times enlarged, for people to look at.
    constexpr int scale = 4;
    QImage sheet(5 * (W + 10) * scale, (H + 30) * scale * 2, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int x = 0;
    for (auto look : {ButtonLook::Up, ButtonLook::Hover, ButtonLook::Default, ButtonLook::Down,
                      ButtonLook::Disabled}) {
        p.drawImage(QRect(x, 10 * scale, W * scale, H * scale), paint(look));
        x += (W + 10) * scale;
    }
    int y = (H + 30) * scale;
    x = 0;
    for (auto look : {CheckLook::Idle, CheckLook::Over, CheckLook::Pushed, CheckLook::Disabled}) {
        for (int v = 0; v < 3; ++v) {
            p.drawImage(QRect(x, y, 13 * scale * 2, 13 * scale * 2), checkPicture(look, v));
            x += 16 * scale * 2;
        }
    }
    p.end();
    const QString path = QStringLiteral(QUORVIN_BUILD_DIR "/controls-sheet.png");
    QVERIFY(sheet.save(path));
    qInfo("controls sheet: %s", qPrintable(path));
}

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
