#include "ui/main/MainToolbar.h"

#include <QMenu>
#include <QToolButton>

#include "ui/main/ToolbarIcons.h"

namespace quorvin {

namespace {
constexpr const auto& kCaptions = kToolButtonCaptions;
}  // namespace

MainToolbar::MainToolbar(std::array<std::function<void()>, kToolButtonCount> handlers,
                         std::function<void()> showTips, QWidget* parent)
    : QToolBar(QStringLiteral("TB"), parent), handlers_(std::move(handlers)) {
    setObjectName(QStringLiteral("TB"));
    setMovable(false);
    setIconSize(QSize(24, 24));
    for (int i = 0; i < kToolButtonCount; ++i) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromLatin1(kCaptions[i]));
        button->setObjectName(QString::fromLatin1(kCaptions[i]).toLower());
        button->setIcon(toolbarIcon(button->objectName()));
        button->setAutoRaise(true);
        // Clicked only: with the focus a stray Space would open the Save dialog.
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (handlers_[i]) connect(button, &QToolButton::clicked, this, handlers_[i]);
        addWidget(button);
        buttons_[i] = button;
    }
    addHelpMenu(handlers_[static_cast<int>(ToolButton::Help)], std::move(showTips));
}

void MainToolbar::addHelpMenu(const std::function<void()>& help, std::function<void()> showTips) {
    // Help opens the help file; its arrow shows the Help menu.
    auto* menu = new QMenu(this);
    QAction* dyk = menu->addAction(QStringLiteral("View Did You Know?"));
    dyk->setObjectName(QStringLiteral("h1"));
    dyk->setEnabled(static_cast<bool>(showTips));
    connect(dyk, &QAction::triggered, this, std::move(showTips));
    QAction* file = menu->addAction(QStringLiteral("View Help File"));
    file->setObjectName(QStringLiteral("h2"));
    connect(file, &QAction::triggered, this, [help] {
        if (help) help();
    });
    QToolButton* button = buttons_[static_cast<int>(ToolButton::Help)];
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
}

void MainToolbar::render(const ControlsState& controls) {
    for (int i = 0; i < kToolButtonCount; ++i) {
        buttons_[i]->setEnabled(static_cast<bool>(handlers_[i]) &&
                                controls.toolEnabledFor(static_cast<ToolButton>(i)));
    }
}

}  // namespace quorvin
