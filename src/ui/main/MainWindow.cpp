#include "ui/main/MainWindow.h"

#include "core/state/WindowShowRule.h"
#include "ui/controls/QtText.h"

#include <QShortcut>

#include "ui/about/AboutChoice.h"
#include "ui/about/AboutPanel.h"
#include "ui/dialogs/TextInputDialog.h"
#include "ui/logic/TextInput.h"
#include "ui/settings/SettingsChoice.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/tips/DidYouKnow.h"
#include "ui/tips/TipsPanel.h"
#include "ui/updates/UpdateCheck.h"
#include "ui/updates/UpdatesWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/state/Layout.h"
#include "core/settings/Options.h"
#include "core/steps/StepList.h"
#include "ui/logic/ListCommands.h"
#include "ui/logic/PanelActions.h"
#include "ui/main/ElidedLabel.h"
#include "ui/main/GridView.h"
#include "ui/main/MainToolbar.h"
#include "ui/main/RunButtons.h"
#include "ui/main/StepTableModel.h"
#include "ui/main/StepsPanel.h"
#include "ui/controls/Twips.h"
#include "ui/hotkeys/HotKeysChoice.h"
#include "ui/hotkeys/HotKeysPanel.h"
#include "ui/stopkey/StopKeyChoice.h"
#include "ui/stopkey/StopKeyPanel.h"

namespace quorvin {

namespace {

using controls::qs;

constexpr const char* kPanelTips[kPanelCount] = {"Information (general, warnings, errors, etc.)",
                                                 "X-Coordinate",
                                                 "Y-Coordinate",
                                                 "Current StopKey.  Click here to change.",
                                                 "Total clicks counter.  Click here to reset.",
                                                 "Total number of steps.  Click here to change."};

// The smallest window, in twips.
constexpr int kMinWidthTwips = 6870;
constexpr int kMinHeightTwips = 5850;

}  // namespace

MainWindow::MainWindow(WindowStates states, StepList& steps, const Options& options,
                       WindowRules rules, MainWindowActions actions)
    : options_(options),
      window_(states.window),
      controls_(states.controls),
      buttonFaces_(states.runButtons),
      statusPanels_(states.panels),
      mode_(states.mode),
      steps_(steps),
      rules_(rules),
      actions_(std::move(actions)) {
    setObjectName(QStringLiteral("frmMain"));
    // The columns are looked at 200 ms after they changed, not on a timer of their own.
    colResize_ = new QTimer(this);
    colResize_->setInterval(200);
    colResize_->setSingleShot(true);
    connect(colResize_, &QTimer::timeout, this, [this] { watchColumns(); });
    colResize_->start();
    buildToolbar();
    setCentralWidget(buildFrame());
    buildStatusBar();
    stepsPanel_ = new StepsPanel(rules_.commands, this);
    stopKeyPanel_ = new StopKeyPanel(rules_.stopKey, this);
    if (rules_.hotKeys) {
        hotKeysPanel_ = new HotKeysPanel(*rules_.hotKeys, this);
        rules_.hotKeys->setListener([this] { hotKeysPanel_->render(); });
    }
    textInputDialog_ = new TextInputDialog(rules_.textInput, this);
    tipsPanel_ = new TipsPanel(rules_.tips, actions_.help, this);
    settingsPanel_ = new SettingsPanel(rules_.settings, this);
    aboutPanel_ = new AboutPanel(rules_.about, this);
    rules_.about.setListener([this] { aboutPanel_->render(); });
    updatesWindow_ = new UpdatesWindow(rules_.updates, this);
    rules_.updates.setListener([this] { updatesWindow_->render(); });
    rules_.textInput.setListener([this] { textInputDialog_->render(); });
    const auto draw = [this](StatePart what) { render(what); };
    window_.setListener(draw);
    controls_.setListener(draw);
    buttonFaces_.setListener(draw);
    statusPanels_.setListener(draw);
    for (StatePart a : {StatePart::Buttons, StatePart::Toolbar, StatePart::Panels, StatePart::Columns,
                     StatePart::Frames, StatePart::Window}) {
        render(a);
    }
}

MainWindow::~MainWindow() {
    rules_.textInput.setListener(nullptr);
    rules_.about.setListener(nullptr);
    rules_.updates.setListener(nullptr);
    window_.setListener(nullptr);
    controls_.setListener(nullptr);
    buttonFaces_.setListener(nullptr);
    statusPanels_.setListener(nullptr);
}

void MainWindow::raiseTextInput() {
    if (!textInputDialog_->isVisible()) return;
    textInputDialog_->raise();
    textInputDialog_->activateWindow();
}

double MainWindow::dpi() const {
    return dpiOf(*this);
}

void MainWindow::buildToolbar() {
    toolbar_ = new MainToolbar(
        {actions_.save, actions_.load, [this] { rules_.settings.show(); },
         [this] { rules_.about.open(); }, actions_.help, [this] { close(); }},
        [this] { rules_.tips.showAgain(); }, this);
    addToolBar(toolbar_);
}

QWidget* MainWindow::buildFrame() {
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("fraMain"));
    auto* layout = new QVBoxLayout(frame);
    grid_ = new GridView(steps_, rules_.cell, rules_.editing, rules_.commands, frame);
    // Ctrl+S saves as the toolbar's Save does, and Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y undo and
    // redo, while the grid itself has the keyboard (an open editor keeps its own keys).
    const auto onGrid = [this](const QKeySequence& keys, std::function<void()> action) {
        auto* shortcut = new QShortcut(keys, grid_);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [action = std::move(action)] {
            if (action) action();
        });
    };
    onGrid(QKeySequence::Save, [this] {
        if (actions_.save && controls_.toolEnabledFor(ToolButton::Save)) actions_.save();
    });
    onGrid(QKeySequence::Undo, actions_.undo);
    onGrid(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), actions_.redo);
    onGrid(QKeySequence(Qt::CTRL | Qt::Key_Y), actions_.redo);
    if (actions_.undo)
        grid_->addUndo(actions_.undo, actions_.redo, actions_.canUndo, actions_.canRedo);
    model_ = new StepTableModel(steps_, this);
    panelsFrame_ = new QTimer(this);
    panelsFrame_->setSingleShot(true);
    connect(panelsFrame_, &QTimer::timeout, this, [this] { renderStatusPanels(); });
    model_->setSelectionListener([this] { grid_->scheduleSelectionPull(); });
    grid_->setModel(model_);
    connect(model_, &QAbstractItemModel::modelReset, grid_, [this] { grid_->pullSelection(); });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) { columnResized(column, size); });
    layout->addWidget(grid_);
    runButtons_ = new RunButtons(RunButtonActions{actions_.start, actions_.stop, actions_.repeat,
                                                  actions_.record, actions_.recordFrom},
                                 frame);
    layout->addWidget(runButtons_);
    return frame;
}

void MainWindow::buildStatusBar() {
    statusBar()->setObjectName(QStringLiteral("SB"));
    // No size grip: its corner is room a message needs; the window's frame resizes it.
    statusBar()->setSizeGripEnabled(false);
    // The six panels in a row of their own, a little closer together than the status bar
    // sets its widgets.
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 3, 0);
    layout->setSpacing(4);
    for (int i = 0; i < kPanelCount; ++i) {
        // The messages take the width the other panels leave, cut where they must be.
        QLabel* label =
            i == 0 ? (messagePanel_ = new ElidedLabel(QString::fromLatin1(kPanelTips[i]), row))
                   : new QLabel(row);
        label->setToolTip(QString::fromLatin1(kPanelTips[i]));
        label->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        layout->addWidget(label, i == 0 ? 1 : 0);
        label->installEventFilter(this);
        panels_[i] = label;
    }
    statusBar()->addWidget(row, 1);
    sizeStatusPanels();
}

void MainWindow::sizeStatusPanels() {
    // Each panel but the first is as wide as its value needs: the pointer's panels as the
    // screen's largest coordinate (four digits at the least), so that they stand still while
    // the pointer moves, and the others as their text, one digit at the least so that a click
    // finds them.
    const QFontMetrics metrics = panels_[1]->fontMetrics();
    const QRect desktop = screen() ? screen()->virtualGeometry() : QRect();
    const auto digits = QString::number(std::max({desktop.right(), desktop.bottom(), 9999})).size();
    const int coordinate = metrics.horizontalAdvance(QString(digits, QLatin1Char('8')));
    panels_[0]->setMinimumWidth(120);
    for (int i = 1; i < kPanelCount; ++i) {
        const bool pointer =
            i == static_cast<int>(Panel::PointerX) || i == static_cast<int>(Panel::PointerY);
        panels_[i]->setMinimumWidth(pointer ? coordinate
                                            : metrics.horizontalAdvance(QLatin1Char('0')));
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kPanelCount; ++i) {
            if (watched == panels_[i]) panelClicked(i);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::panelClicked(int panel) {
    if (!controls_.statusBarEnabled()) return;
    if (panel == static_cast<int>(Panel::TotalSteps)) rules_.commands.openStepsPanel();
    if (panel == static_cast<int>(Panel::StepCounter)) rules_.panels.resetStepCounter();
    if (panel == static_cast<int>(Panel::StopKey)) rules_.stopKey.open();
}

void MainWindow::centre(QWidget* panel) {
    panel->adjustSize();
    panel->move(rect().center() - panel->rect().center());
}

void MainWindow::renderPanels() {
    if (stopKeyPanel_) {
        const bool stopKey = controls_.cover() == GridCover::StopKey;
        if (stopKey) stopKeyPanel_->render();
        showPanel(stopKeyPanel_, stopKey, stopKeyPanel_->list());
    }
    if (hotKeysPanel_) {
        const bool hotKeys = controls_.cover() == GridCover::HotKeys;
        if (hotKeys) hotKeysPanel_->render();
        showPanel(hotKeysPanel_, hotKeys, hotKeysPanel_->list());
    }
    const bool steps = controls_.cover() == GridCover::Steps;
    if (steps) stepsPanel_->render();
    showPanel(stepsPanel_, steps, stepsPanel_->text());
    if (settingsPanel_) settingsPanel_->render();
    if (tipsPanel_) {
        const bool tips = controls_.cover() == GridCover::Tips;
        if (tips) tipsPanel_->render();
        showPanel(tipsPanel_, tips, tipsPanel_);
    }
}

void MainWindow::showPanel(QWidget* panel, bool visible, QWidget* focus) {
    if (!visible) {
        panel->hide();
        return;
    }
    centre(panel);
    if (panel->isVisible()) return;
    panel->show();
    panel->raise();
    focus->setFocus();
}

int MainWindow::frameMs() const {
    const QScreen* s = screen();
    const double hz = s && s->refreshRate() > 1 ? s->refreshRate() : 60.0;
    return std::max(1, static_cast<int>(std::ceil(1000.0 / hz)));
}

void MainWindow::renderStatusPanels() {
    messagePanel_->setFullText(qs(statusPanels_.panel(Panel::Message)));
    for (int i = 1; i < kPanelCount; ++i) {
        panels_[i]->setText(qs(statusPanels_.panel(static_cast<Panel>(i))));
    }
}

void MainWindow::render(StatePart what) {
    // What a run changes (the running row, its Repeat cell, the counters, the countdown) is
    // drawn at most once per frame of the screen while it plays; the run itself goes on
    // between the frames.
    const bool running = mode_.running();
    model_->setDeferred(running, frameMs());
    if (what == StatePart::Panels && running) {
        if (!panelsFrame_->isActive()) panelsFrame_->start(frameMs());
        return;
    }
    if (!running && panelsFrame_->isActive()) {
        panelsFrame_->stop();
        renderStatusPanels();
    }
    switch (what) {
        case StatePart::Buttons:
            runButtons_->render(buttonFaces_);
            break;
        case StatePart::Toolbar:
            toolbar_->render(controls_);
            break;
        case StatePart::Panels:
            renderStatusPanels();
            break;
        case StatePart::Columns:
            renderColumns();
            if (!colResize_->isActive()) colResize_->start();
            break;
        case StatePart::Frames:
            renderGridFrame();
            statusBar()->setEnabled(controls_.statusBarEnabled());
            grid_->renderEditors();
            renderPanels();
            if (controls_.busy()) QApplication::setOverrideCursor(Qt::WaitCursor);
            while (!controls_.busy() && QApplication::overrideCursor()) {
                QApplication::restoreOverrideCursor();
            }
            break;
        case StatePart::Window:
            renderWindow();
            break;
        case StatePart::Menus:
            runButtons_->render(buttonFaces_);
            break;
    }
}

void MainWindow::renderGridFrame() {
    // While the grid is hidden or disabled (a save, a run) the focus goes elsewhere; it comes
    // back to the grid with it.
    const bool usable = controls_.mainFrameVisible() && controls_.gridEnabled();
    QWidget* focus = QApplication::focusWidget();
    if (!usable && focus && (focus == grid_ || grid_->isAncestorOf(focus))) gridLostFocus_ = true;
    centralWidget()->setVisible(controls_.mainFrameVisible());
    grid_->setEnabled(controls_.gridEnabled());
    grid_->setSelectionMode(controls_.gridMultiSelect() ? QAbstractItemView::ExtendedSelection
                                                        : QAbstractItemView::SingleSelection);
    if (usable && gridLostFocus_) {
        gridLostFocus_ = false;
        grid_->setFocus();
    }
}

void MainWindow::renderWindow() {
    applying_ = true;
    setWindowTitle(qs(window_.caption()));
    const double d = dpi();
    setMinimumSize(twipsToPixels(kMinWidthTwips, d), twipsToPixels(kMinHeightTwips, d));
    // The widest the window may be: the columns' total less 50, plus 700; and never more
    // than the screen shows, however big the stored sizes are.
    const QSize screenSize = screen()->availableGeometry().size();
    const WindowGeometry& geometry = window_.geometry();
    double sum = 0;
    for (double w : geometry.columnWidths()) sum += w;
    setMaximumWidth(std::clamp(twipsToPixels(sum - 50 + 700, d), minimumWidth(),
                               std::max(minimumWidth(), screenSize.width())));
    resize(std::min(twipsToPixels(geometry.widthTwips(), d), screenSize.width()),
           std::min(twipsToPixels(geometry.heightTwips(), d), screenSize.height()));
    if (geometry.hasPosition() && !positionRestored_) {
        // Where it was left, when that place is on a screen; elsewhere the default place.
        positionRestored_ = true;
        const QPoint corner(geometry.left(), geometry.top());
        if (QGuiApplication::screenAt(corner + QPoint(20, 20))) move(corner);
    }
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != window_.topmost()) {
        const bool wasVisible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, window_.topmost());  // this hides the window
        if (wasVisible) show();
    }
    if (window_.unloaded())
        hide();
    else if (window_.visible() && !isVisible())
        show();
    if (window_.windowShow() == WindowShow::Minimized && !isMinimized() && isVisible())
        showMinimized();
    if (window_.windowShow() == WindowShow::Normal && isMinimized()) showNormal();
    makeScrollRoom();
    applying_ = false;
}

void MainWindow::makeScrollRoom() {
    // The fitted width leaves 250 twips beside the columns for the vertical scroll bar; where
    // the margins, this style's scroll bar and the grid's frame come to more once rounded to
    // pixels, the window grows by the difference, so that a long list scrolls down without a
    // scroll bar across.
    if (!isVisible() || isMinimized() || isMaximized()) return;
    layout()->activate();
    int needed = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_) +
                 2 * grid_->frameWidth();
    for (int c = 0; c < kColumnCount; ++c) needed += grid_->columnWidth(c);
    const int missing = needed - grid_->width();
    if (missing > 0) resize(std::min(width() + missing, maximumWidth()), height());
}

void MainWindow::renderColumns() {
    applying_ = true;
    const double d = dpi();
    const int widest = screen()->geometry().width();
    const auto& widths = window_.geometry().columnWidths();
    for (int c = 0; c < kColumnCount && c < static_cast<int>(widths.size()); ++c) {
        grid_->setColumnWidth(c, std::min(twipsToPixels(widths[c], d), widest));
    }
    applying_ = false;
}

void MainWindow::watchColumns() {
    if (!window_.columnResizeWatched()) return;
    const long long total = window_.geometry().columnSum();
    if (total == lastColumnSum_) return;
    lastColumnSum_ = total;
    window_.fitToColumns();  // the grid, its frame and the window follow the columns
}

void MainWindow::columnResized(int column, int newSize) {
    if (!applying_) window_.columnResized(column, pixelsToTwips(newSize, dpi()));
    if (!colResize_->isActive()) colResize_->start();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (applying_ || isMinimized() || isMaximized()) return;
    const double d = dpi();
    window_.windowResized(static_cast<int>(std::lround(pixelsToTwips(width(), d))),
                          static_cast<int>(std::lround(pixelsToTwips(height(), d))));
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (applying_ || isMinimized() || isMaximized() || !isVisible()) return;
    // The client area's corner: before the window is shown (where the place is given back)
    // a move puts that corner there, so the place does not creep by the frame's size.
    window_.windowMoved(geometry().left(), geometry().top());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (window_.unloaded() || !actions_.queryClose || actions_.queryClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !applying_) {
        const WindowShow now = isMinimized()   ? WindowShow::Minimized
                               : isMaximized() ? WindowShow::Maximized
                                               : WindowShow::Normal;
        followWindowShow(window_, controls_, now, options_.keepOnTop());
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && actions_.activated) {
        actions_.activated();
    }
}

}  // namespace quorvin
