#include "ui/main/GridView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <functional>

#include "core/steps/ClickType.h"
#include "core/steps/ScriptFormat.h"
#include "core/steps/StepList.h"
#include "ui/controls/QtInput.h"
#include "ui/logic/CellEditing.h"
#include "ui/logic/ListCommands.h"
#include "ui/controls/Twips.h"

namespace quorvin {

GridView::GridView(StepList& steps, GridCell& cell, CellEditing& editing, ListCommands& commands,
                   QWidget* parent)
    : QTableView(parent), steps_(steps), cell_(cell), editing_(editing), commands_(commands) {
    setObjectName(QStringLiteral("lstMain"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid, and so the cell's text box, which commits it; it does not walk
    // from cell to cell.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    viewport()->installEventFilter(this);
    setToolTip(
        QStringLiteral("Click on a cell to modify its contents.  Right click for the menu."));
    buildEditors();
    buildMenu();
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        editing_.itemClick(index.row());
        editing_.click();
    });
}

double GridView::dpi() const {
    return dpiOf(*this);
}

void GridView::buildEditors() {
    cellText_ = new QLineEdit(viewport());
    cellText_->setObjectName(QStringLiteral("txtCell"));
    // As the text input dialog: taken whole, refused with a message when too long to store.
    cellText_->setMaxLength(static_cast<int>(script::kMaxLineLength));
    cellText_->setFont(QFont(QStringLiteral("Arial")));
    cellText_->hide();
    cellText_->installEventFilter(this);
    connect(cellText_, &QLineEdit::textEdited, this,
            [this](const QString& t) { editing_.textChanged(t.toStdString()); });
    buttonList_ = new QComboBox(viewport());
    buttonList_->setObjectName(QStringLiteral("cmbDrop"));
    for (auto name : kClickTypeNames)
        buttonList_->addItem(QString::fromLatin1(name.data(), name.size()));
    buttonList_->hide();
    buttonList_->installEventFilter(this);
    connect(buttonList_, &QComboBox::activated, this, [this](int i) {
        editing_.dropPicked(std::string(kClickTypeNames[static_cast<std::size_t>(i)]));
        renderEditors();
    });
}

void GridView::buildMenu() {
    menu_ = new QMenu(QStringLiteral("Main Menu"), this);
    menu_->setObjectName(QStringLiteral("mnulstMain"));
    const auto add = [this](const char* name, const char* caption,
                            std::function<void(ListCommands&)> command) {
        QAction* a = menu_->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, command = std::move(command)] {
            command(commands_);
            pullSelection();
        });
        return a;
    };
    add("mnuAddNew", "Add New", [](ListCommands& c) { c.addNew(); });
    remove_ = add("mnuRemoveStep", "Remove", [](ListCommands& c) { c.remove(); });
    insert_ = add("mnuInsertStep", "Insert a Step", [](ListCommands& c) { c.insert(); });
    menu_->addSeparator();
    add("mnuChangeSteps", "Change Number of Steps", [](ListCommands& c) { c.openStepsPanel(); });
    menu_->addSeparator();
    add("mnuClearlst", GridMenu::kClearCaption, [](ListCommands& c) { c.clear(); });
    menu_->addSeparator();
    add("mnuCheckAll", "Check All", [](ListCommands& c) { c.checkAll(); });
    add("mnuUncheckAll", "Uncheck All", [](ListCommands& c) { c.uncheckAll(); });
    add("mnuInvertChecked", "Invert Checked", [](ListCommands& c) { c.invertChecked(); });
    add("mnuSelectAll", "Select All", [](ListCommands& c) { c.selectAll(); });
    add("mnuInvertSel", "Invert Selected", [](ListCommands& c) { c.invertSelected(); });
    menu_->addSeparator();
    duplicate_ =
        add("mnuMakeSame", GridMenu::kDuplicateCaption, [](ListCommands& c) { c.duplicate(); });
    menu_->addSeparator();
    add("mnuMoveUp", "Move Up\tCtrl+Up", [](ListCommands& c) {
        c.moveSelected(-1);
    })->setToolTip(QStringLiteral("Move the selected steps one row up."));
    add("mnuMoveDown", "Move Down\tCtrl+Down", [](ListCommands& c) {
        c.moveSelected(1);
    })->setToolTip(QStringLiteral("Move the selected steps one row down."));
    menu_->setToolTipsVisible(true);
}

void GridView::addUndo(std::function<void()> undo, std::function<void()> redo,
                       std::function<bool()> canUndo, std::function<bool()> canRedo) {
    // After the menu's own items, which keep their places.
    menu_->addSeparator();
    undo_ = menu_->addAction(QStringLiteral("Undo\tCtrl+Z"));
    undo_->setObjectName(QStringLiteral("mnuUndo"));
    redo_ = menu_->addAction(QStringLiteral("Redo\tCtrl+Shift+Z"));
    redo_->setObjectName(QStringLiteral("mnuRedo"));
    undo_->setToolTip(QStringLiteral("Take back the last change to the steps."));
    redo_->setToolTip(QStringLiteral("Make the change taken back again."));
    connect(undo_, &QAction::triggered, this, std::move(undo));
    connect(redo_, &QAction::triggered, this, std::move(redo));
    canUndo_ = std::move(canUndo);
    canRedo_ = std::move(canRedo);
}

void GridView::showMenu(const QPoint& globalPos, int row) {
    if (undo_) undo_->setEnabled(canUndo_ && canUndo_());
    if (redo_) redo_->setEnabled(canRedo_ && canRedo_());
    pushSelection();
    commands_.openMenu(row);
    const GridMenu& m = commands_.menu();
    insert_->setEnabled(m.insertEnabled);
    remove_->setEnabled(m.removeEnabled);
    remove_->setText(QString::fromStdString(m.removeCaption));
    duplicate_->setEnabled(m.duplicateEnabled);
    menu_->popup(globalPos);
}

void GridView::placeOver(QWidget* editor, int row, int column) {
    const QRect cellRect = visualRect(model()->index(row, column));
    editor->setGeometry(cellRect.adjusted(0, -2, 2, 2));
}

void GridView::renderEditors() {
    const int row = cell_.row - 1;
    if (cell_.textVisible && row >= 0) {
        placeOver(cellText_, row, cell_.column);
        if (cellText_->text().toStdString() != cell_.text)
            cellText_->setText(QString::fromStdString(cell_.text));
        if (cell_.textSelected) cellText_->selectAll();
        if (!cellText_->isVisible()) {
            cellText_->show();
            cellText_->setFocus();
        }
    } else if (cellText_->isVisible()) {
        cellText_->hide();
        setFocus();
    }
    if (cell_.dropVisible && row >= 0) {
        placeOver(buttonList_, row, cell_.column);
        buttonList_->setCurrentText(QString::fromStdString(cell_.dropText));
        if (!buttonList_->isVisible()) {
            buttonList_->show();
            buttonList_->setFocus();
        }
    } else if (buttonList_->isVisible()) {
        buttonList_->hide();
        setFocus();
    }
}

void GridView::pushSelection() {
    if (syncing_ || !selectionModel()) return;
    syncing_ = true;
    const auto selected = selectionModel()->selectedRows();
    std::vector<bool> on(static_cast<std::size_t>(steps_.count()), false);
    for (const auto& index : selected) {
        if (index.row() < steps_.count()) on[static_cast<std::size_t>(index.row())] = true;
    }
    steps_.setSelectedAll([&on](int r) { return on[static_cast<std::size_t>(r)]; });
    if (currentIndex().isValid()) steps_.setFocusRow(currentIndex().row());
    syncing_ = false;
}

void GridView::scheduleSelectionPull() {
    if (syncing_ || pullPending_) return;  // the view's own change, or one already due
    pullPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pullPending_ = false;
            pullSelection();
        },
        Qt::QueuedConnection);
}

void GridView::pullSelection() {
    if (syncing_ || !selectionModel()) return;
    syncing_ = true;
    QItemSelection selection;
    int runStart = -1;
    const int n = steps_.count();
    for (int r = 0; r <= n; ++r) {
        const bool on = r < n && steps_.at(r).selected;
        if (on && runStart < 0) runStart = r;
        if (!on && runStart >= 0) {
            selection.select(model()->index(runStart, 0), model()->index(r - 1, kColumnCount - 1));
            runStart = -1;
        }
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    const int focus = steps_.focusRow();
    if (focus >= 0) {
        selectionModel()->setCurrentIndex(model()->index(focus, 0), QItemSelectionModel::NoUpdate);
    }
    syncing_ = false;
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    const bool used = watched == viewport()    ? filterGridMouse(event)
                      : watched == cellText_   ? filterTextBox(event)
                      : watched == buttonList_ ? filterDropDown(event)
                                               : false;
    return used || QTableView::eventFilter(watched, event);
}

bool GridView::filterGridMouse(QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        pushSelection();
        if (e->button() == Qt::RightButton) {
            showMenu(e->globalPosition().toPoint(), indexAt(e->position().toPoint()).row());
            // The click that belongs to this release: it opens no editor and uses up the
            // menu's mark, so that the next left click does open one.
            editing_.click();
            return true;
        }
    }
    return false;
}

void GridView::mousePressEvent(QMouseEvent* event) {
    // The grid moves its focus row and selection first (Ctrl and Shift as a table does); the
    // rules then take the focus row of this press, so that the click that follows finds the
    // row it was made on and leaves the other selected rows alone.
    QTableView::mousePressEvent(event);
    pushSelection();
    const QPoint pos = event->position().toPoint();
    const int x = static_cast<int>(pixelsToTwips(pos.x() + horizontalOffset(), dpi()));
    editing_.press(controls::mouseButtonOf(event->button()), x, indexAt(pos).row());
}

bool GridView::tabbed(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
    const bool forward =
        key == Qt::Key_Tab && !(static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier);
    if (!editing_.tabKey(forward)) return false;
    pullSelection();
    renderEditors();
    return true;
}

bool GridView::filterTextBox(QEvent* event) {
    if (tabbed(event)) return true;
    if (event->type() == QEvent::KeyPress) {
        const int vk = controls::virtualKeyOf(static_cast<QKeyEvent*>(event)->key());
        if (vk && editing_.textKey(vk)) {
            renderEditors();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && cellText_->isVisible()) {
        editing_.textLostFocus();
        renderEditors();
    }
    return false;
}

bool GridView::filterDropDown(QEvent* event) {
    if (tabbed(event)) return true;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        editing_.dropEscape();  // the drop-down has no cancel: Escape commits the shown entry
        renderEditors();
        return true;
    }
    if (event->type() == QEvent::FocusOut && !buttonList_->view()->isVisible() &&
        buttonList_->isVisible()) {
        editing_.dropLostFocus();
        renderEditors();
    }
    return false;
}

void GridView::runCommand(const std::function<void()>& run) {
    pushSelection();
    run();
    pullSelection();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier;
    ListCommands& commands = commands_;
    if (plain && (event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return ||
                  event->key() == Qt::Key_Enter)) {
        if (currentIndex().isValid()) {
            pushSelection();
            editing_.openCell(currentIndex().row(), currentIndex().column());
            renderEditors();
        }
    } else if (event->matches(QKeySequence::SelectAll)) {
        runCommand([&commands] { commands.selectAll(); });
    } else if (plain && event->key() == Qt::Key_Delete) {
        runCommand([&commands] { commands.remove(); });
    } else if (plain && event->key() == Qt::Key_Insert) {
        runCommand([&commands] { commands.insert(); });
    } else if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        pushSelection();
        const std::string lines = commands_.copySelected();
        if (!lines.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(lines));
        if (!lines.empty() && event->matches(QKeySequence::Cut))
            runCommand([&commands] { commands.remove(); });
    } else if (event->matches(QKeySequence::Paste)) {
        pushSelection();
        commands_.paste(QGuiApplication::clipboard()->text().toStdString());
        pullSelection();
    } else if (event->modifiers() == Qt::ControlModifier &&
               (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        pushSelection();
        commands_.moveSelected(event->key() == Qt::Key_Up ? -1 : 1);
        pullSelection();
    } else {
        QTableView::keyPressEvent(event);
    }
}

}  // namespace quorvin
