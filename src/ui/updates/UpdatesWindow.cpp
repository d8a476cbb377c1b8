#include "ui/updates/UpdatesWindow.h"

#include <functional>
#include <string>

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/controls/Button.h"
#include "ui/controls/QtText.h"
#include "ui/updates/UpdateCheck.h"

namespace quorvin {

UpdatesWindow::UpdatesWindow(UpdateCheck& rules, QWidget* parent) : QDialog(parent), rules_(rules) {
    setObjectName(QStringLiteral("frmUpdates"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraUpdates"));
    auto* column = new QVBoxLayout(frame);
    display_ = new QLabel(frame);
    display_->setObjectName(QStringLiteral("lblDisplay"));
    display_->setWordWrap(true);
    display_->setMinimumSize(300, 50);
    column->addWidget(display_);
    auto* buttons = new QHBoxLayout;
    UpdateCheck& r = rules_;
    const struct {
        const char *name, *caption;
        std::function<void()> action;
    } defs[] = {{"cmdUpdates", "Updates Page", [&r] { r.updatesPage(); }},
                {"cmdDownload", "Download", [&r] { r.download(); }},
                {"cmdClose", "Close", [&r] { r.close(); }}};
    for (const auto& def : defs) {
        auto* b = controls::makeButton(frame, def.name, QString::fromLatin1(def.caption),
                                       def.action, 100);
        buttons->addWidget(b);
        if (std::string(def.name) == "cmdDownload") download_ = b;
    }
    column->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
}

void UpdatesWindow::render() {
    setWindowTitle(controls::qs(rules_.caption()));
    display_->setText(controls::displayText(rules_.display()));
    download_->setButtonEnabled(rules_.downloadEnabled());
    if (rules_.isOpen() && !isVisible()) show();
    if (!rules_.isOpen() && isVisible()) hide();
}

void UpdatesWindow::closeEvent(QCloseEvent* event) {
    rules_.close();
    event->accept();
}

void UpdatesWindow::reject() {
    rules_.close();
}

}  // namespace quorvin
