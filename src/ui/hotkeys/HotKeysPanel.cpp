#include "ui/hotkeys/HotKeysPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/controls/Button.h"
#include "ui/controls/QtInput.h"
#include "ui/hotkeys/HotKeysChoice.h"

namespace quorvin {

namespace {

// The keypad's signs, whose Qt keys are those of the main keyboard's.
int keypadKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 0x60 + (qtKey - Qt::Key_0);
    switch (qtKey) {
        case Qt::Key_Asterisk:
            return 0x6A;
        case Qt::Key_Plus:
            return 0x6B;
        case Qt::Key_Minus:
            return 0x6D;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 0x6E;
        case Qt::Key_Slash:
            return 0x6F;
        case Qt::Key_Clear:
            return 0x0C;
        default:
            return 0;
    }
}

// The keys beyond those the program's one mapping (controls::virtualKeyOf) knows.
int otherKey(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backtab:
            return 0x09;
        case Qt::Key_Backspace:
            return 0x08;
        case Qt::Key_Insert:
            return 0x2D;
        case Qt::Key_Delete:
            return 0x2E;
        case Qt::Key_Pause:
            return 0x13;
        case Qt::Key_Print:
            return 0x2C;
        case Qt::Key_Home:
            return 0x24;
        case Qt::Key_End:
            return 0x23;
        case Qt::Key_PageUp:
            return 0x21;
        case Qt::Key_PageDown:
            return 0x22;
        case Qt::Key_Menu:
            return 0x5D;
        case Qt::Key_Shift:
            return 0x10;
        case Qt::Key_Control:
            return 0x11;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 0x12;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
            return 0x5B;
        case Qt::Key_Super_R:
            return 0x5C;
        default:
            return 0;
    }
}

int keyOf(int qtKey, bool keypad) {
    if (keypad) {
        if (const int k = keypadKey(qtKey)) return k;
    }
    const bool letterOrDigit =
        (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
    if (letterOrDigit) return qtKey;
    // The one mapping passes other keys through under Qt's code: only its own are taken.
    const int mapped = controls::virtualKeyOf(qtKey);
    if (mapped != qtKey) return mapped;
    return otherKey(qtKey);
}

}  // namespace

KeyCombo comboOf(const QKeyEvent& press) {
    const Qt::KeyboardModifiers m = press.modifiers();
    KeyCombo combo;
    combo.key = keyOf(press.key(), m & Qt::KeypadModifier);
    combo.ctrl = m & Qt::ControlModifier;
    combo.alt = m & Qt::AltModifier;
    combo.shift = m & Qt::ShiftModifier;
    combo.super = m & Qt::MetaModifier;
    return combo;
}

HotKeysPanel::HotKeysPanel(HotKeysChoice& choice, QWidget* parent)
    : CoverPanel(QStringLiteral("fraHotKeys"), QStringLiteral("Hot keys"), parent),
      choice_(choice) {
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstHotKeys"));
    list_->setMinimumWidth(360);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (rendering_) return;
        choice_.select(row < 0 ? std::nullopt : std::optional<std::size_t>(row));
    });
    watch(list_);
    body()->addWidget(list_);
    buildDraft();
    buildButtons();
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblHotKeyMessage"));
    message_->setWordWrap(true);
    body()->addWidget(message_);
    watch(this);
}

void HotKeysPanel::buildDraft() {
    auto* keyRow = new QHBoxLayout;
    combo_ = new QLabel(this);
    combo_->setObjectName(QStringLiteral("lblHotKey"));
    keyRow->addWidget(combo_, 1);
    watch(addButton(keyRow, QStringLiteral("cmdRecordHotKey"), QStringLiteral("Record"),
                    [this] { choice_.record(); }));
    body()->addLayout(keyRow);
    auto* scriptRow = new QHBoxLayout;
    script_ = new QLabel(this);
    script_->setObjectName(QStringLiteral("lblHotKeyScript"));
    scriptRow->addWidget(script_, 1);
    watch(addButton(scriptRow, QStringLiteral("cmdHotKeyScript"), QStringLiteral("Script..."),
                    [this] { choice_.chooseScript(); }));
    body()->addLayout(scriptRow);
    auto* playRow = new QHBoxLayout;
    once_ = new QRadioButton(QStringLiteral("Once"), this);
    once_->setObjectName(QStringLiteral("optHotKeyOnce"));
    passes_ = new QRadioButton(QStringLiteral("Passes:"), this);
    passes_->setObjectName(QStringLiteral("optHotKeyPasses"));
    passCount_ = new QSpinBox(this);
    passCount_->setObjectName(QStringLiteral("spnHotKeyPasses"));
    passCount_->setRange(1, 99999);
    toggle_ = new QRadioButton(QStringLiteral("Until stopped (toggle)"), this);
    toggle_->setObjectName(QStringLiteral("optHotKeyToggle"));
    for (QWidget* w : {static_cast<QWidget*>(once_), static_cast<QWidget*>(passes_),
                       static_cast<QWidget*>(passCount_), static_cast<QWidget*>(toggle_)}) {
        playRow->addWidget(w);
        watch(w);
    }
    for (QRadioButton* r : {once_, passes_, toggle_}) {
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) playChosen();
        });
    }
    connect(passCount_, &QSpinBox::valueChanged, this, [this] { playChosen(); });
    body()->addLayout(playRow);
}

void HotKeysPanel::buildButtons() {
    auto* row = new QHBoxLayout;
    HotKeysChoice& c = choice_;
    const struct {
        const char *name, *caption;
        std::function<void()> action;
    } buttons[] = {{"cmdAddHotKey", "Add", [&c] { c.add(); }},
                   {"cmdChangeHotKey", "Change", [&c] { c.change(); }},
                   {"cmdRemoveHotKey", "Remove", [&c] { c.remove(); }},
                   {"cmdCloseHotKeys", "Close", [&c] { c.close(); }}};
    for (const auto& b : buttons) {
        watch(
            addButton(row, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), b.action));
    }
    body()->addLayout(row);
}

void HotKeysPanel::playChosen() {
    if (rendering_) return;
    if (toggle_->isChecked())
        choice_.setPlay(BindingPlay::Toggle, passCount_->value());
    else
        choice_.setPlay(BindingPlay::Passes, passes_->isChecked() ? passCount_->value() : 1);
}

void HotKeysPanel::watch(QWidget* w) {
    w->installEventFilter(this);
}

void HotKeysPanel::render() {
    rendering_ = true;
    // Rows are rewritten in place: a click on a row renders while the list handles it.
    const auto rows = choice_.rows();
    while (list_->count() > static_cast<int>(rows.size()))
        delete list_->takeItem(list_->count() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString text = QString::fromStdString(rows[i]);
        const int row = static_cast<int>(i);
        if (row >= list_->count())
            list_->addItem(text);
        else if (list_->item(row)->text() != text)
            list_->item(row)->setText(text);
    }
    list_->setCurrentRow(choice_.selected() ? static_cast<int>(*choice_.selected()) : -1);
    const Binding& draft = choice_.draft();
    combo_->setText(QString::fromStdString(choice_.comboShown()));
    script_->setText(QString::fromStdString(draft.script));
    const bool toggle = draft.play == BindingPlay::Toggle;
    toggle_->setChecked(toggle);
    passes_->setChecked(!toggle && draft.passes > 1);
    once_->setChecked(!toggle && draft.passes <= 1);
    passCount_->setValue(draft.passes);
    message_->setText(QString::fromStdString(choice_.message()));
    rendering_ = false;
}

bool HotKeysPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (choice_.recording()) {
            if (!press->isAutoRepeat() && choice_.keyPressed(comboOf(*press))) return true;
        } else if (enterOrEscape(event) == 27) {
            choice_.close();  // Escape is only a key to record while recording
            return true;
        }
    }
    return CoverPanel::eventFilter(watched, event);
}

}  // namespace quorvin
