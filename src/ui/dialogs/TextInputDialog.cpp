#include "ui/dialogs/TextInputDialog.h"
#include "ui/controls/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "core/steps/ScriptFormat.h"
#include "ui/controls/Button.h"
#include "ui/logic/TextInput.h"

namespace quorvin {

namespace {

using controls::qs;

/// The picker's icon: cross hairs on a window, drawn once.
QPixmap pickerIcon() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 70, 140), 2));
    g.setBrush(QColor(255, 255, 255, 200));
    g.drawEllipse(QPointF(16, 16), 10, 10);
    g.drawLine(16, 2, 16, 30);
    g.drawLine(2, 16, 30, 16);
    return p;
}

}  // namespace

TextInputDialog::TextInputDialog(TextInput& rules, QWidget* parent)
    : QDialog(parent), rules_(rules) {
    setObjectName(QStringLiteral("frmTextInput"));
    setWindowTitle(QStringLiteral("Typing & Special Commands"));
    setWindowIcon(pickerIcon());
    auto* layout = new QVBoxLayout(this);
    inputs_ = new QWidget(this);
    auto* inputs = new QVBoxLayout(inputs_);
    inputs->setContentsMargins(0, 0, 0, 0);
    inputs->addWidget(new QLabel(QStringLiteral("What to type:"), inputs_));
    text_ = new QLineEdit(inputs_);
    text_->setObjectName(QStringLiteral("txtSend"));
    // A long paste is taken whole: a text too long for a script line is refused at OK, with
    // a message, instead of being cut here without a word.
    text_->setMaxLength(static_cast<int>(script::kMaxLineLength));
    text_->installEventFilter(this);
    connect(text_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!rendering_) rules_.textChanged(t.toStdString());
    });
    inputs->addWidget(text_);
    inputs->addWidget(new QLabel(QStringLiteral("Legend:"), inputs_));
    inputs->addWidget(buildLegend());
    auto* buttons = new QHBoxLayout;
    auto* ok =
        controls::makeButton(inputs_, "cmdOK", QStringLiteral("OK"), [this] { rules_.ok(); });
    auto* cancel = controls::makeButton(inputs_, "cmdCancel", QStringLiteral("Cancel"),
                                        [this] { rules_.cancel(); });
    auto* retrieve = controls::makeButton(
        this, "cmdRetHwnd", QStringLiteral("Retrieve Window"), [this] { rules_.retrieveWindow(); },
        130);
    buttons->addWidget(retrieve);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addWidget(inputs_);
    layout->addLayout(buttons);
    layout->addWidget(buildPicker());
    picker_->hide();
}

QWidget* TextInputDialog::buildLegend() {
    auto* legend = new QWidget(inputs_);
    auto* columns = new QHBoxLayout(legend);
    columns->setContentsMargins(0, 0, 0, 0);
    const auto texts = TextInput::legend();
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(controls::displayText(texts[static_cast<std::size_t>(i)]), legend);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        columns->addWidget(l);
    }
    return legend;
}

QGroupBox* TextInputDialog::buildPicker() {
    picker_ = new QGroupBox(QStringLiteral("Retrieve Window's Caption"), this);
    picker_->setObjectName(QStringLiteral("frahWNDGet"));
    auto* row = new QHBoxLayout(picker_);
    auto* hint = new QLabel(
        QStringLiteral("Drag this icon over the title of the window to get its caption:"), picker_);
    hint->setWordWrap(true);
    dragIcon_ = new QLabel(picker_);
    dragIcon_->setObjectName(QStringLiteral("picDrag"));
    dragIcon_->setPixmap(pickerIcon());
    dragIcon_->setFixedSize(40, 40);
    dragIcon_->setAlignment(Qt::AlignCenter);
    dragIcon_->setAutoFillBackground(true);
    QPalette palette = dragIcon_->palette();
    palette.setColor(QPalette::Window, QColor(222, 223, 231));
    dragIcon_->setPalette(palette);
    dragIcon_->installEventFilter(this);
    auto* cancel = controls::makeButton(picker_, "cmdHwndGetCancel", QStringLiteral("Cancel"),
                                        [this] { rules_.cancelPicker(); });
    row->addWidget(hint, 1);
    row->addWidget(dragIcon_);
    row->addWidget(cancel);
    return picker_;
}

void TextInputDialog::render() {
    rendering_ = true;
    if (rules_.isOpen()) {
        if (text_->text() != qs(rules_.text())) {
            text_->setText(qs(rules_.text()));
            text_->end(false);
        }
        if (rules_.textSelected()) text_->selectAll();
        const bool picking = rules_.pickerShown();
        picker_->setVisible(picking);
        inputs_->setEnabled(!picking);
        // While the picker is out the dialog stays above every window.
        if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != picking) {
            setWindowFlag(Qt::WindowStaysOnTopHint, picking);
        }
        if (!isVisible()) {
            show();
            raise();
            activateWindow();
            text_->setFocus();
        } else if (!picking) {
            text_->setFocus();
        }
    } else if (isVisible()) {
        hide();
    }
    if (rules_.dragging() != cursorSet_) {
        cursorSet_ = rules_.dragging();
        if (cursorSet_)
            QApplication::setOverrideCursor(QCursor(pickerIcon()));
        else
            QApplication::restoreOverrideCursor();
    }
    rendering_ = false;
}

bool TextInputDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            rules_.ok();
            return true;
        }
        if (key == Qt::Key_Escape) {
            rules_.cancel();
            return true;
        }
    }
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == dragIcon_ && (press || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (press)
            rules_.dragStarted();
        else
            rules_.dragEnded();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TextInputDialog::closeEvent(QCloseEvent* event) {
    rules_.cancel();
    event->accept();
}

void TextInputDialog::reject() {
    rules_.cancel();
}

}  // namespace quorvin
