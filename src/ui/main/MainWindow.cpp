#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Layout.h"
#include "core/Program.h"
#include "core/StepList.h"
#include "ui/controls/xpButton.h"
#include "ui/logic/ListCommands.h"
#include "ui/logic/PanelActions.h"
#include "ui/main/Colors.h"
#include "ui/main/GridView.h"
#include "ui/main/StepTableModel.h"
#include "ui/main/StepsPanel.h"
#include "ui/main/StopKeyPanel.h"
#include "ui/main/ToolbarIcons.h"
#include "ui/main/Twips.h"

namespace quorvin {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

constexpr const char* kToolCaptions[kToolButtonCount] = {"Save",  "Load", "Settings",
                                                         "About", "Help", "Exit"};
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

MainWindow::MainWindow(Program& program, WindowRules rules, MainWindowActions actions)
    : program_(program),
      state_(program.state),
      steps_(program.steps),
      rules_(rules),
      actions_(std::move(actions)) {
    setObjectName(QStringLiteral("frmMain"));
    buildToolbar();
    setCentralWidget(buildFrame());
    buildStatusBar();
    stepsPanel_ = new StepsPanel(rules_.commands, this);
    if (rules_.timers) stopKeyPanel_ = new StopKeyPanel(state_, *rules_.timers, this);
    colResize_ = new QTimer(this);
    colResize_->setInterval(200);
    connect(colResize_, &QTimer::timeout, this, [this] { watchColumns(); });
    colResize_->start();
    state_.setListener([this](Aspect what) { render(what); });
    for (Aspect a : {Aspect::Buttons, Aspect::Toolbar, Aspect::Panels, Aspect::Columns,
                     Aspect::Frames, Aspect::Window}) {
        render(a);
    }
}

MainWindow::~MainWindow() {
    state_.setListener(nullptr);
}

double MainWindow::dpi() const {
    const QScreen* s = screen() ? screen() : QApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

void MainWindow::buildToolbar() {
    auto* bar = addToolBar(QStringLiteral("TB"));
    bar->setObjectName(QStringLiteral("TB"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    const std::function<void()> handlers[kToolButtonCount] = {
        actions_.save, actions_.load, nullptr, nullptr, actions_.help, [this] { close(); }};
    for (int i = 0; i < kToolButtonCount; ++i) {
        auto* button = new QToolButton(bar);
        button->setText(QString::fromLatin1(kToolCaptions[i]));
        button->setObjectName(QString::fromLatin1(kToolCaptions[i]).toLower());
        button->setIcon(toolbarIcon(button->objectName()));
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (handlers[i]) {
            connect(button, &QToolButton::clicked, this, handlers[i]);
        } else {
            button->setEnabled(false);  // its window comes with the dialogs
        }
        bar->addWidget(button);
        tools_[i] = button;
    }
    // Help opens the help file; its arrow shows the Help menu.
    auto* helpMenu = new QMenu(this);
    QAction* dyk = helpMenu->addAction(QStringLiteral("View Did You Know?"));
    dyk->setObjectName(QStringLiteral("h1"));
    dyk->setEnabled(false);  // the tips panel comes with the dialogs
    QAction* file = helpMenu->addAction(QStringLiteral("View Help File"));
    file->setObjectName(QStringLiteral("h2"));
    connect(file, &QAction::triggered, this, [this] {
        if (actions_.help) actions_.help();
    });
    QToolButton* help = tools_[static_cast<int>(ToolButton::Help)];
    help->setMenu(helpMenu);
    help->setPopupMode(QToolButton::MenuButtonPopup);
}

QWidget* MainWindow::buildFrame() {
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("fraMain"));
    auto* layout = new QVBoxLayout(frame);
    grid_ = new GridView(program_, rules_.cell, rules_.editing, rules_.commands, frame);
    model_ = new StepTableModel(steps_, this);
    grid_->setModel(model_);
    connect(model_, &QAbstractItemModel::modelReset, grid_, [this] { grid_->pullSelection(); });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) { columnResized(column, size); });
    layout->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    const auto makeButton = [&](const char* name, const char* tip,
                                const std::function<void()>& action) {
        auto* b = new controls::xpButton(frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        b->setMinimumHeight(fontMetrics().height() + 14);
        buttons->addWidget(b);
        connect(b, &controls::xpButton::Click, this, [action] {
            if (action) action();
        });
        return b;
    };
    start_ = makeButton("cmdStart", "Click here to start running the script.", actions_.start);
    stop_ = makeButton("cmdStop",
                       "Click here to stop anything Quorvin is doing.  You may also press "
                       "StopKey, which does the same thing.",
                       actions_.stop);
    repeat_ = makeButton("cmdRepeat",
                         "This feature will keep Quorvin running current script over and over "
                         "again until Stop is clicked or StopKey is pressed.",
                         actions_.repeat);
    record_ = makeButton("cmdRecord",
                         "This feature will record anything you do with your mouse and keyboard "
                         "and create/update new/current script respectively.",
                         nullptr);
    recOptions_ =
        makeButton("cmdRecOptions", "Click here to change options for recording.", nullptr);
    recOptions_->setCaption(QString(QChar(0x25BE)));
    recOptions_->setMaximumWidth(24);
    layout->addLayout(buttons);
    return frame;
}

void MainWindow::buildStatusBar() {
    statusBar()->setObjectName(QStringLiteral("SB"));
    statusBar()->setSizeGripEnabled(true);
    for (int i = 0; i < kPanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setToolTip(QString::fromLatin1(kPanelTips[i]));
        static constexpr int kWidths[kPanelCount] = {120, 36, 36, 56, 40, 40};
        label->setMinimumWidth(kWidths[i]);
        label->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        if (i == 0)
            statusBar()->addWidget(label, 1);
        else
            statusBar()->addPermanentWidget(label);
        label->installEventFilter(this);
        panels_[i] = label;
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
    if (!state_.statusBarEnabled) return;
    if (panel == static_cast<int>(Panel::TotalSteps)) rules_.commands.openStepsPanel();
    if (panel == static_cast<int>(Panel::StepCounter)) rules_.panels.resetStepCounter();
    if (panel == static_cast<int>(Panel::StopKey) && stopKeyPanel_) rules_.panels.changeStopKey();
}

void MainWindow::centre(QWidget* panel) {
    panel->adjustSize();
    panel->move(rect().center() - panel->rect().center());
}

void MainWindow::renderPanels() {
    if (stopKeyPanel_) {
        if (state_.stopKeyPanelVisible) stopKeyPanel_->render();
        showPanel(stopKeyPanel_, state_.stopKeyPanelVisible, stopKeyPanel_->list());
    }
    if (state_.stepsPanelVisible) stepsPanel_->render();
    showPanel(stepsPanel_, state_.stepsPanelVisible, stepsPanel_->text());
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

void MainWindow::render(Aspect what) {
    switch (what) {
        case Aspect::Buttons:
            renderButtons();
            break;
        case Aspect::Toolbar:
            for (int i = 0; i < kToolButtonCount; ++i) {
                const bool wired = i != static_cast<int>(ToolButton::Settings) &&
                                   i != static_cast<int>(ToolButton::About);
                tools_[i]->setEnabled(wired && state_.toolEnabled[i]);
            }
            break;
        case Aspect::Panels:
            for (int i = 0; i < kPanelCount; ++i) {
                panels_[i]->setText(qs(state_.panel(static_cast<Panel>(i))));
            }
            break;
        case Aspect::Columns:
            renderColumns();
            break;
        case Aspect::Frames:
            centralWidget()->setVisible(state_.mainFrameVisible);
            grid_->setEnabled(state_.gridEnabled);
            statusBar()->setEnabled(state_.statusBarEnabled);
            grid_->renderEditors();
            renderPanels();
            if (state_.busy) QApplication::setOverrideCursor(Qt::WaitCursor);
            while (!state_.busy && QApplication::overrideCursor()) {
                QApplication::restoreOverrideCursor();
            }
            break;
        case Aspect::Window:
            renderWindow();
            break;
        case Aspect::Menus:
            break;
    }
}

void MainWindow::renderButtons() {
    const std::pair<controls::xpButton*, const ButtonState*> pairs[] = {{start_, &state_.start},
                                                                        {stop_, &state_.stop},
                                                                        {repeat_, &state_.repeat},
                                                                        {record_, &state_.record}};
    for (const auto& [widget, b] : pairs) {
        if (widget->caption() != qs(b->caption)) widget->setCaption(qs(b->caption));
        if (widget->backColor() != b->backColor) widget->setBackColor(b->backColor);
    }
    // A button whose action this build lacks is shown but cannot be pressed.
    const std::pair<controls::xpButton*, bool> enabled[] = {
        {start_, state_.start.enabled && static_cast<bool>(actions_.start)},
        {stop_, state_.stop.enabled && static_cast<bool>(actions_.stop)},
        {repeat_, state_.repeat.enabled},
        {record_, state_.record.enabled},
        {recOptions_, state_.record.enabled && state_.recOptions.enabled}};
    for (const auto& [widget, on] : enabled) {
        if (widget->isButtonEnabled() != on) widget->setButtonEnabled(on);
    }
}

void MainWindow::renderWindow() {
    applying_ = true;
    setWindowTitle(qs(state_.caption));
    const double d = dpi();
    setMinimumSize(twipsToPixels(kMinWidthTwips, d), twipsToPixels(kMinHeightTwips, d));
    // The widest the window may be: the columns' total less 50, plus 700.
    double sum = 0;
    for (double w : state_.columnWidths) sum += w;
    setMaximumWidth(std::max(minimumWidth(), twipsToPixels(sum - 50 + 700, d)));
    resize(twipsToPixels(state_.widthTwips, d), twipsToPixels(state_.heightTwips, d));
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != state_.topmost) {
        const bool wasVisible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, state_.topmost);  // this hides the window
        if (wasVisible) show();
    }
    if (state_.unloaded)
        hide();
    else if (state_.visible && !isVisible())
        show();
    if (state_.show == WindowShow::Minimized && !isMinimized() && isVisible()) showMinimized();
    if (state_.show == WindowShow::Normal && isMinimized()) showNormal();
    applying_ = false;
}

void MainWindow::renderColumns() {
    applying_ = true;
    const double d = dpi();
    for (int c = 0; c < kColumnCount && c < static_cast<int>(state_.columnWidths.size()); ++c) {
        grid_->setColumnWidth(c, twipsToPixels(state_.columnWidths[c], d));
    }
    applying_ = false;
}

void MainWindow::watchColumns() {
    if (!state_.colResizeWatch) return;
    double sum = 0;
    for (double w : state_.columnWidths) sum = std::nearbyint(sum + w);
    const auto total = static_cast<long long>(sum);
    if (total == lastColumnSum_) return;
    lastColumnSum_ = total;
    fitToColumns(state_);  // the grid, its frame and the window follow the columns
}

void MainWindow::columnResized(int column, int newSize) {
    if (applying_ || column >= static_cast<int>(state_.columnWidths.size())) return;
    state_.columnWidths[column] = pixelsToTwips(newSize, dpi());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (applying_ || isMinimized() || isMaximized()) return;
    const double d = dpi();
    state_.widthTwips = static_cast<int>(std::lround(pixelsToTwips(width(), d)));
    state_.heightTwips = static_cast<int>(std::lround(pixelsToTwips(height(), d)));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (state_.unloaded || !actions_.queryClose || actions_.queryClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !applying_) {
        // Minimised: the controls come back and the window leaves the topmost band; back to
        // normal with "Keep on top": into the band again.
        if (isMinimized()) {
            state_.enableMainControls(true, false);
            if (program_.options.onTop != 0) state_.topmost = false;
        } else if (!isMaximized() && program_.options.onTop != 0) {
            state_.topmost = true;
        }
        state_.notify(Aspect::Window);
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && actions_.activated) {
        actions_.activated();
    }
}

}  // namespace quorvin
