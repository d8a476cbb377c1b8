#include "ui/about/AboutPanel.h"

#include <functional>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/about/AboutChoice.h"
#include "ui/controls/Button.h"
#include "ui/controls/QtText.h"
#include "ui/controls/Twips.h"

namespace quorvin {

namespace {

using controls::qs;

double twipsPerPixel(const QWidget* w) {
    return pixelsToTwips(1, dpiOf(*w));
}

QLabel* bold(const QString& text, QWidget* parent, int pointsMore = 0) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    if (pointsMore) f.setPointSize(f.pointSize() + pointsMore);
    l->setFont(f);
    return l;
}

}  // namespace

AboutPanel::AboutPanel(AboutChoice& rules, QWidget* mainWindow)
    : QFrame(mainWindow), rules_(rules) {
    setObjectName(QStringLiteral("fraAbout"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setMouseTracking(true);
    installEventFilter(this);
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    auto* names = new QVBoxLayout;
    title_ = bold(QString(), this, 4);
    title_->setObjectName(QStringLiteral("lblAV"));
    build_ = new QLabel(this);
    build_->setObjectName(QStringLiteral("lblAVb"));
    names->addWidget(title_);
    names->addWidget(build_);
    top->addWidget(logo);
    top->addLayout(names, 1);
    column->addLayout(top);
    auto* links = new QGridLayout;
    links->addWidget(bold(QStringLiteral("E-Mail:"), this), 0, 0);
    links->addWidget(bold(QStringLiteral("Website:"), this), 1, 0);
    email_ = link("lblEmail", "Email support");
    web_ = link("lblWWW", "Visit the website");
    links->addWidget(email_, 0, 1);
    links->addWidget(web_, 1, 1);
    column->addLayout(links);
    auto* buttons = new QHBoxLayout;
    AboutChoice& r = rules_;
    const struct {
        const char *name, *caption;
        std::function<void()> action;
    } defs[] = {{"cmdUpdates", "Updates", [&r] { r.updates(); }},
                {"cmdHideAbout", "Hide", [&r] { r.close(); }}};
    for (const auto& def : defs) {
        buttons->addWidget(
            controls::makeButton(this, def.name, QString::fromLatin1(def.caption), def.action));
    }
    column->addLayout(buttons);
    hide();
}

QLabel* AboutPanel::link(const char* name, const char* tip) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setToolTip(QString::fromLatin1(tip));
    l->setCursor(Qt::PointingHandCursor);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    return l;
}

void AboutPanel::fill() {
    title_->setText(qs(rules_.title()));
    build_->setText(qs(AboutChoice::buildText()));
    if (auto* updates = findChild<controls::Button*>(QStringLiteral("cmdUpdates"))) {
        updates->setButtonEnabled(rules_.canCheckUpdates());
    }
    const std::pair<QLabel*, std::string> links[] = {{email_, rules_.email()},
                                                     {web_, rules_.website()}};
    for (const auto& [label, address] : links) {
        // No address set: the link is shown, disabled.
        label->setText(address.empty() ? QStringLiteral("(none set)") : qs(address));
        label->setEnabled(!address.empty());
        label->setStyleSheet(address.empty() ? QString() : QStringLiteral("color: blue;"));
    }
}

bool AboutPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    const bool isLink = label == email_ || label == web_;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // The hover underline: the link under the pointer, none over the rest.
        for (QLabel* l : {email_, web_}) {
            QFont f = l->font();
            f.setUnderline(isLink && l == label && l->isEnabled());
            l->setFont(f);
        }
    }
    if (isLink && event->type() == QEvent::MouseButtonRelease && label->isEnabled()) {
        if (label == email_)
            rules_.mailTo();
        else
            rules_.visitWebsite();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

int AboutPanel::centredTop() const {
    const QWidget* main = parentWidget();
    return qRound((main->height() / 2 - height() / 2) * twipsPerPixel(this));
}

void AboutPanel::render() {
    if (sliding_) return;
    if (rules_.shown() && !isVisible()) {
        fill();
        adjustSize();
        slide(true);
    } else if (!rules_.shown() && isVisible()) {
        slide(false);
    }
}

void AboutPanel::slide(bool in) {
    sliding_ = true;
    const double tpp = twipsPerPixel(this);
    const int heightTwips = qRound(height() * tpp);
    const auto tops = in ? AboutChoice::slideInTops(heightTwips, centredTop())
                         : AboutChoice::slideOutTops(heightTwips, centredTop());
    move(parentWidget()->width() / 2 - width() / 2, -height());
    show();
    raise();
    for (int top : tops) {
        move(x(), qRound(top / tpp));
        controls::slideStep();
    }
    if (!in) hide();
    sliding_ = false;
}

SplashWindow::SplashWindow(const std::string& title, const std::string& website)
    : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(222, 223, 231));
    setPalette(p);
    auto* column = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    auto* name = bold(qs(title), this, 6);
    name->setObjectName(QStringLiteral("lblProductName"));
    auto* version = new QLabel(qs(AboutChoice::buildText()), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* company = new QLabel(qs(website), this);
    company->setObjectName(QStringLiteral("lblCompany"));
    auto* task = new QLabel(QStringLiteral("Loading..."), this);
    task->setObjectName(QStringLiteral("lblTask"));
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addWidget(name, 0, Qt::AlignHCenter);
    column->addWidget(version, 0, Qt::AlignHCenter);
    column->addWidget(company, 0, Qt::AlignHCenter);
    column->addWidget(task, 0, Qt::AlignHCenter);
    resize(320, 200);
    if (const QScreen* s = QApplication::primaryScreen()) {
        move(s->availableGeometry().center() - rect().center());
    }
}

}  // namespace quorvin
