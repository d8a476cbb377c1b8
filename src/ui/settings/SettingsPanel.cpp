#include "ui/settings/SettingsPanel.h"

#include <functional>
#include <string>

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/controls/Button.h"
#include "ui/controls/Check.h"
#include "ui/controls/QtText.h"
#include "ui/controls/Twips.h"
#include "ui/logic/SettingsCaptions.h"
#include "ui/settings/SettingsChoice.h"

namespace quorvin {

namespace {

constexpr int kWidthTwips = 2820, kStepTwips = 200, kFrameLeftTwips = 60;

int pixels(int twips, const QWidget* w) {
    return twipsToPixels(twips, dpiOf(*w));
}

}  // namespace

SettingsPanel::SettingsPanel(SettingsChoice& rules, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint),
      rules_(rules),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    frame_ = new QGroupBox(QStringLiteral("Settings"), this);
    frame_->setObjectName(QStringLiteral("fraOptions"));
    auto* column = new QVBoxLayout(frame_);
    for (const OptionBox& b : SettingsChoice::boxes()) {
        auto* check = new controls::Check(frame_);
        check->setObjectName(QString::fromLatin1(b.name));
        check->setCaption(QString::fromLatin1(b.caption));
        check->setToolTip(QString::fromLatin1(b.tip));
        check->setMinimumHeight(20);
        connect(check, &controls::Check::clicked, this, [this, check, &b] {
            const bool on = check->value() == 1;
            if (rules_.value(b) != on) rules_.setValue(b, on);
        });
        column->addWidget(check);
        boxes_.push_back(check);
    }
    buildButtons(frame_);
    // The design's width, or more where this font's captions need it: nothing is cut off.
    int widest = 0;
    for (const OptionBox& b : SettingsChoice::boxes()) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(QString::fromLatin1(b.caption)));
    }
    fullWidth_ =
        std::max(pixels(kWidthTwips, this), widest + 2 * pixels(kFrameLeftTwips, this) + 48);
    frame_->setFixedWidth(fullWidth_ - 2 * pixels(kFrameLeftTwips, this));
    frame_->adjustSize();
    resize(fullWidth_, frame_->height() + 2 * pixels(kFrameLeftTwips, this));
    frame_->move(pixels(kFrameLeftTwips, this), pixels(kFrameLeftTwips, this));
    keepAttached_ = new QTimer(this);
    keepAttached_->setInterval(10);
    connect(keepAttached_, &QTimer::timeout, this, [this] {
        if (!sliding_) move(attachedPlace());
    });
    hide();
}

void SettingsPanel::buildButtons(QWidget* frame) {
    namespace sc = settings_captions;
    SettingsChoice& r = rules_;
    const struct {
        const char *name, *caption, *tip;
        std::function<void()> action;
    } buttons[] = {
        {"cmdHideOpt", "Hide", "Press here to hide this Settings window.", [&r] { r.hide(); }},
        {"cmdChangeStopKey", sc::kChangeStopKey,
         "Click here to change StopKey, which is used to stop anything Quorvin is doing.  You can "
         "also click Stop button, which does the same thing as pressing StopKey.",
         [&r] { r.changeStopKey(); }},
        {"cmdHotKeys", "Hot keys",
         "Click here to bind hot keys to scripts: each plays its script from anywhere on the "
         "desktop, once, a number of passes, or until it is pressed again or StopKey is pressed.",
         [&r] { r.changeHotKeys(); }},
        {"cmdResetStepCounter", sc::kResetStepCounter, "Click here to reset step counter.",
         [&r] { r.resetStepCounter(); }},
        {"cmdChangeSteps", sc::kChangeSteps,
         "Click here to change number of steps.  You can also access this feature from "
         "right-click menu on the list.",
         [&r] { r.changeSteps(); }},
    };
    for (const auto& def : buttons) {
        auto* b =
            controls::makeButton(frame, def.name, QString::fromLatin1(def.caption), def.action, 0);
        b->setToolTip(QString::fromLatin1(def.tip));
        frame->layout()->addWidget(b);
    }
}

controls::Check* SettingsPanel::box(const char* name) const {
    for (auto* b : boxes_) {
        if (b->objectName() == QLatin1String(name)) return b;
    }
    return nullptr;
}

QPoint SettingsPanel::attachedPlace() const {
    const QRect main = mainWindow_->frameGeometry();
    return {main.left() + main.width(), main.top() + main.height() / 2 - height() / 2};
}

void SettingsPanel::render() {
    const auto& table = SettingsChoice::boxes();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const int v = rules_.value(table[i]) ? 1 : 0;
        if (boxes_[i]->value() != v) boxes_[i]->setValue(v);
    }
    if (sliding_) return;
    if (rules_.shown() && !isVisible()) slideOut();
    if (!rules_.shown() && isVisible()) slideIn();
}

void SettingsPanel::slideOut() {
    sliding_ = true;
    const int full = fullWidth_, frameWidth = frame_->width();
    move(attachedPlace());
    resize(0, height());
    show();
    const int steps = (kWidthTwips - 20) / kStepTwips;
    for (int i = 0; i <= steps; ++i) {
        const int w = full * i / steps;
        resize(std::max(1, w), height());
        frame_->move(w - pixels(kFrameLeftTwips, this) - frameWidth, frame_->y());
        controls::slideStep();
    }
    move(attachedPlace());
    resize(full, height());
    frame_->move(pixels(kFrameLeftTwips, this), frame_->y());
    sliding_ = false;
    keepAttached_->start();
}

void SettingsPanel::slideIn() {
    keepAttached_->stop();
    sliding_ = true;
    mainWindow_->activateWindow();
    // The panel stays visible while it slides: hide it for a moment, then slide.
    show();
    const int frameWidth = frame_->width(), margin = pixels(kFrameLeftTwips, this);
    const int steps = (kWidthTwips - 20) / kStepTwips;
    for (int i = 0; i <= steps; ++i) {
        const int x = fullWidth_ * i / steps;
        frame_->move(margin - x, frame_->y());
        resize(std::max(1, frameWidth + 2 * margin - x), height());
        controls::slideStep();
    }
    hide();
    resize(fullWidth_, height());
    frame_->move(pixels(kFrameLeftTwips, this), frame_->y());
    sliding_ = false;
}

}  // namespace quorvin
