// The main window's widgets over the program on the simulated desktop, driven by real
// mouse clicks.
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "app/WindowGraph.h"
#include "core/startup/Collaborators.h"
#include "core/startup/Program.h"
#include "core/startup/Startup.h"
#include "core/steps/StepOps.h"
#include "core/base/Text.h"
#include "platform/sim/SimInternet.h"
#include "platform/sim/SimPlatform.h"
#include "playback/Playback.h"
#include "recording/InputHook.h"
#include "ui/about/AboutPanel.h"
#include "ui/controls/Button.h"
#include "ui/controls/Check.h"
#include "ui/dialogs/TextInputDialog.h"
#include "ui/logic/CellEditing.h"
#include "ui/logic/ListCommands.h"
#include "ui/logic/PanelActions.h"
#include "ui/main/ElidedLabel.h"
#include "ui/main/GridView.h"
#include "ui/main/MainWindow.h"
#include "ui/main/StepsPanel.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/stopkey/StopKeyPanel.h"
#include "ui/tips/TipsPanel.h"
#include "ui/updates/UpdatesWindow.h"
#include "Nothing.h"

using namespace quorvin;

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The status bar panel whose tool tip begins with the text.
QLabel* statusPanel(MainWindow& window, const QString& tip) {
    for (QLabel* l : window.statusBar()->findChildren<QLabel*>()) {
        if (l->toolTip().startsWith(tip)) return l;
    }
    return nullptr;
}

constexpr const char* kFirstRunDone = "[MAIN]\r\nFirstRun=0\r\n";

// The program over a fresh folder, its window shown; internet is what the update check reads
// from (none: every check finds nothing).
struct Harness {
    explicit Harness(const std::string& settings = kFirstRunDone, Internet* internet = nullptr)
        : dir(QDir::tempPath() + QStringLiteral("/quorvin-ui-XXXXXX")) {
        folder = dir.path().toStdString();
        write(folder + "/Settings.ini", settings);
        write(folder + "/Data.dat",
              "True|||1||100||200||Left Click||||0||5||0\r\n"
              "False|||2||-1||-1||No Click||hello||0||2||1\r\n");
        sim = std::make_unique<sim::SimPlatform>(folder);
        // A capture library with both hook procedures: RECORD works.
        sim->hooks.addLibrary(folder + "/" + InputHook::kLibraryName, {"MouseProc", "KeyProc"});
        app = std::make_unique<WindowGraph>(
            Platform{sim->loop, sim->dialogs, sim->system, sim->hooks}, folder, &sim->desktop,
            std::string(), internet,
            WindowStandIns{&nothing, &nothing, [this](MainWindowActions& actions) {
                               actions.save = [this] { ++saves; };
                           }});
        graph = &app->graph;
        program = &graph->program;
        playback = graph->playback.get();
        window = &app->window;
        graph->startup.start("");
    }
    QTemporaryDir dir;
    std::string folder;
    Nothing nothing;
    std::unique_ptr<sim::SimPlatform> sim;
    std::unique_ptr<WindowGraph> app;
    ProgramGraph* graph = nullptr;
    Program* program = nullptr;
    Playback* playback = nullptr;
    MainWindow* window = nullptr;
    int saves = 0;  ///< the toolbar's Save, counted
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void showsTheGridOfDataDat();
    void clickingTheCheckBoxTicksTheStep();
    void repeatButtonToggles();
    void aRunIsDrawnAtMostOncePerFrame();
    void closeIsRefusedWhenSavingFails();
    void editingAnXCellWithTheKeyboard();
    void theButtonDropDownStoresAPick();
    void aRightClickOpensTheMenuAndNoEditor();
    void removeFromTheMenuTakesTheSelectedRows();
    void theStepsPanelFromTheStatusBar();
    void renderToPng();
    void theStopKeyPanelStoresTheChoice();
    void aWiderColumnWidensTheWindow();
    void theWindowSnapsToItsBounds();
    void hugeStoredSizesStayOnTheScreen();
    void aLongListScrollsDownButNotAcross();
    void theGridShowsTheSelectionTheProgramMakes();
    void aCellOpensItsEditorAfterTheMenu();
    void tabCommitsTheTextBox();
    void theFocusStaysOffTheToolbar();
    void aLongMessageIsCutButNotLost();
    void theCellsMessagesShowWhole();
    void startPlaysTheCheckedSteps();
    void theRecordMenuAndARecordingsSingleSelection();
    void theAdditionalCellOpensTheTextInputDialog();
    void aLongPasteIsTakenWhole();
    void theTipsPanelPagesAndHides();
    void theSettingsPanelSlidesOutAndFollowsTheWindow();
    void theAboutPanelSlidesInAndItsLinksOpen();
    void theUpdatesWindowShowsTheServersBuild();
    void theSplashWindowShowsTitleAndBuild();
    void theGridsOwnKeys();
    void stepsCopiedInOneWindowPasteIntoAnother();
    void undoAndRedoFromTheKeysAndTheMenu();
    void theWindowComesBackWhereItWasLeft();
    void removeTakesTheRowsTheUserClicked_data();
    void removeTakesTheRowsTheUserClicked();
};

void MainWindowTest::startPlaysTheCheckedSteps() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    auto* start = h.window->findChild<controls::Button*>(QStringLiteral("cmdStart"));
    QVERIFY(start->isButtonEnabled());
    h.sim->desktop.clearTrace();
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(10, 10));
    // Row 1 is checked (100, 200, Left Click, 5 s); row 2 is not.
    const auto trace = h.sim->desktop.traceLines();
    QVERIFY(trace.size() >= 2);
    QCOMPARE(trace[0], std::string("0 setcursor 100,200"));
    QCOMPARE(trace[1], std::string("0 mouse 0x6 0,0"));
    QCOMPARE(h.program->panels.panel(Panel::StepCounter), std::string("1"));
    QVERIFY(start->isButtonEnabled());  // the run ended and gave the window back
    QVERIFY(h.window->grid()->isEnabled());
}

void MainWindowTest::theRecordMenuAndARecordingsSingleSelection() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    auto* options = h.window->findChild<controls::Button*>(QStringLiteral("cmdRecOptions"));
    auto* menu = h.window->findChild<QMenu*>(QStringLiteral("mnuRecMain"));
    auto* fromSelected = menu->findChild<QAction*>(QStringLiteral("mnuRecSelected"));
    auto* fromBeginning = menu->findChild<QAction*>(QStringLiteral("mnuRecBeginning"));
    QVERIFY(fromBeginning->isChecked() && !fromSelected->isChecked());
    QTest::mouseClick(options, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(menu->isVisible());
    fromSelected->trigger();
    QCOMPARE(h.program->settings.read("RecMode"), std::string("1"));
    QVERIFY(fromSelected->isChecked() && !fromBeginning->isChecked());
    fromSelected->trigger();  // the checked item stays checked
    QVERIFY(fromSelected->isChecked());
    menu->hide();

    auto* record = h.window->findChild<controls::Button*>(QStringLiteral("cmdRecord"));
    QVERIFY(record->isButtonEnabled());
    QTest::mouseClick(record, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(record->caption(), QStringLiteral("ESCAPE TO STOP"));
    QVERIFY(!record->isButtonEnabled());
    QCOMPARE(h.window->grid()->selectionMode(), QAbstractItemView::SingleSelection);
    h.graph->recorder->toggleRecording();
    QCOMPARE(record->caption(), QStringLiteral("RECORD"));
    QCOMPARE(h.window->grid()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void MainWindowTest::theWindowSnapsToItsBounds() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    const double dpi = h.window->grid()->dpi();
    h.window->resize(10, 10);
    QCOMPARE(h.window->width(), qRound(6870 * dpi / 1440));
    QCOMPARE(h.window->height(), qRound(5850 * dpi / 1440));
    h.window->resize(5000, 600);
    QCOMPARE(h.window->width(), qRound((6825 - 50 + 700) * dpi / 1440));  // 7475 twips
}

void MainWindowTest::hugeStoredSizesStayOnTheScreen() {
    Harness h(
        "[MAIN]\r\nFirstRun=0\r\nHeight=999999\r\n"
        "ColWidth=99999,99999,99999,99999,99999,99999,99999,1e9\r\n");
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    const QSize screen = h.window->screen()->availableGeometry().size();
    QVERIFY2(h.window->width() <= screen.width(), qPrintable(QString::number(h.window->width())));
    QVERIFY2(h.window->height() <= screen.height(),
             qPrintable(QString::number(h.window->height())));
    for (int c = 0; c < 8; ++c) QVERIFY(h.window->grid()->columnWidth(c) <= screen.width());
}

void MainWindowTest::aLongListScrollsDownButNotAcross() {
    Harness h;
    std::string rows;
    for (int i = 1; i <= 60; ++i)
        rows += "True|||" + std::to_string(i) + "||1||2||No Click||||0||0||0\r\n";
    write(h.folder + "/many.qvs", rows);
    h.sim->dialogs.chooseFile(h.folder + "/many.qvs");
    h.program->actions.loadScript();
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    QTest::qWait(50);
    QVERIFY(h.window->grid()->verticalScrollBar()->isVisible());
    QVERIFY(!h.window->grid()->horizontalScrollBar()->isVisible());
}

void MainWindowTest::theStopKeyPanelStoresTheChoice() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    QLabel* stopKey = statusPanel(*h.window, QStringLiteral("Current StopKey"));
    QVERIFY(stopKey);
    QTest::mouseClick(stopKey, Qt::LeftButton);
    StopKeyPanel* panel = h.window->stopKeyPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->list()->count(), 10);
    QCOMPARE(panel->list()->currentText(), QStringLiteral("ESCAPE"));
    panel->list()->setCurrentText(QStringLiteral("F6"));
    QTest::keyClick(panel->list(), Qt::Key_Return);
    QVERIFY(!panel->isVisible());
    QCOMPARE(int(h.program->run.stopKey), 117);
    QCOMPARE(h.program->settings.read("StopKey"), std::string("117"));
    QCOMPARE(h.program->panels.panel(Panel::Message),
             std::string("StopKey successfully changed to F6"));
}

void MainWindowTest::aWiderColumnWidensTheWindow() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    QTest::qWait(300);  // the column watch has seen the start-up widths
    const int before = h.program->window.geometry().widthTwips();
    const double dpi = h.window->grid()->dpi();
    const int additional = h.window->grid()->columnWidth(4);
    h.window->grid()->horizontalHeader()->resizeSection(4, additional + qRound(300 * dpi / 1440));
    QTRY_VERIFY_WITH_TIMEOUT(h.program->window.geometry().widthTwips() > before, 1000);
    QVERIFY(std::abs(h.program->window.geometry().widthTwips() - before - 300) <= 15);  // one pixel
}

namespace {

QPoint cellCentre(QTableView* grid, int row, int column) {
    return grid->visualRect(grid->model()->index(row, column)).center();
}

void clickCell(QTableView* grid, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(grid->viewport(), button, {}, cellCentre(grid, row, column));
    QCoreApplication::processEvents();
}

}  // namespace

// The rows the highlight shows are the rows F12 writes.
void MainWindowTest::theGridShowsTheSelectionTheProgramMakes() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    auto* grid = h.window->grid();
    const auto shown = [grid] {
        std::vector<int> rows;
        for (const auto& index : grid->selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    clickCell(grid, 1, 0);
    QCOMPARE(shown(), std::vector<int>{1});
    auto* start = h.window->findChild<controls::Button*>(QStringLiteral("cmdStart"));
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::processEvents();
    QCOMPARE(shown(), std::vector<int>{0});  // STOP selected the first row
    QCOMPARE(grid->currentIndex().row(), 0);
    h.sim->desktop.userTapKey(0x7A);  // F11: on to the next row
    h.sim->loop.runFor(200);
    QCoreApplication::processEvents();
    QCOMPARE(shown(), std::vector<int>{1});
    QCOMPARE(grid->currentIndex().row(), 1);
}

void MainWindowTest::aCellOpensItsEditorAfterTheMenu() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    GridView* grid = h.window->grid();
    for (const char* close : {"escape", "Check All"}) {
        clickCell(grid, 1, 1, Qt::RightButton);
        QTRY_VERIFY(grid->menu()->isVisible());
        if (std::string(close) == "escape") {
            grid->menu()->close();
        } else {
            for (QAction* a : grid->menu()->actions())
                if (a->text() == QLatin1String(close)) a->trigger();
            grid->menu()->close();
        }
        clickCell(grid, 0, 1);
        QVERIFY2(grid->textEditor()->isVisible(), close);
        QTest::keyClicks(grid->textEditor(), QStringLiteral("42"));
        QTest::keyClick(grid->textEditor(), Qt::Key_Return);
        QCOMPARE(h.program->steps.cell(0, ColX), std::string("42"));
    }
}

void MainWindowTest::tabCommitsTheTextBox() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    GridView* grid = h.window->grid();
    clickCell(grid, 1, 1);
    QLineEdit* txt = grid->textEditor();
    QTRY_VERIFY(txt->hasFocus());
    QTest::keyClicks(txt, QStringLiteral("150"));
    QTest::keyClick(txt, Qt::Key_Tab);
    QCOMPARE(h.program->steps.cell(1, ColX), std::string("150"));
    // The editor moves on to the next cell, Y, with its text selected.
    QTRY_VERIFY(txt->isVisible() && txt->hasFocus());
    QCOMPARE(txt->text(), QStringLiteral("-1"));
    QCOMPARE(txt->selectedText(), QStringLiteral("-1"));
    QTest::keyClicks(txt, QStringLiteral("250"));
    QTest::keyClick(txt, Qt::Key_Backtab, Qt::ShiftModifier);  // back to X
    QCOMPARE(h.program->steps.cell(1, ColY), std::string("250"));
    QCOMPARE(txt->text(), QStringLiteral("150"));
    QTest::keyClick(txt, Qt::Key_Escape);
    QTRY_VERIFY(!txt->isVisible());
    // Enter on the grid opens the current cell's editor; Tab from the last column goes on to
    // the next row's X.
    grid->setCurrentIndex(grid->model()->index(0, ColSecs));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(txt->isVisible());
    QCOMPARE(txt->text(), QStringLiteral("5"));
    QTest::keyClick(txt, Qt::Key_Tab);  // Secs -> Repeat
    QTest::keyClick(txt, Qt::Key_Tab);  // Repeat -> the next row's X
    QCOMPARE(txt->text(), QStringLiteral("150"));
    QCOMPARE(h.program->steps.focusRow(), 1);
    QTest::keyClick(txt, Qt::Key_Escape);
}

// Space must never reach the toolbar's Save button after a pick or a run.
void MainWindowTest::theFocusStaysOffTheToolbar() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    GridView* grid = h.window->grid();
    clickCell(grid, 0, 3);
    QTest::keyClick(grid->dropEditor(), Qt::Key_Down);
    QCoreApplication::processEvents();
    QVERIFY2(QApplication::focusWidget() == grid,
             qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : QStringLiteral("none")));
    auto* start = h.window->findChild<controls::Button*>(QStringLiteral("cmdStart"));
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::processEvents();
    for (auto* b : h.window->findChildren<QToolButton*>()) QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(h.sim->dialogs.fileRequests().empty());
}

void MainWindowTest::aLongMessageIsCutButNotLost() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    auto* panel = h.window->findChild<ElidedLabel*>();
    QVERIFY(panel);
    const int width = h.window->width();
    const std::string longText =
        "Remaining until next step: <1 second, and a good deal more text "
        "than the panel can show at this width";
    h.program->status.brief(longText);
    QCoreApplication::processEvents();
    QCOMPARE(h.window->width(), width);  // the window does not grow for it
    QCOMPARE(panel->text().toStdString(), longText);
    QVERIFY(panel->elided());
    QCOMPARE(panel->toolTip().toStdString(), longText);
    // The other panels keep their room.
    for (QLabel* l : h.window->statusBar()->findChildren<QLabel*>())
        if (l != panel && !l->text().isEmpty())
            QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
    h.program->status.brief("Saved successfully.");
    QCoreApplication::processEvents();
    QVERIFY(!panel->elided());
    QCOMPARE(panel->toolTip(), QStringLiteral("Information (general, warnings, errors, etc.)"));
}

// At the window's first size the grid's messages show whole in panel 1, beside the pointer's
// place at the far corner of the screen, the stop key, a counter and the number of steps.
void MainWindowTest::theCellsMessagesShowWhole() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    auto* panel = h.window->findChild<ElidedLabel*>();
    QVERIFY(panel);
    const int width = h.window->width();
    auto& panels = h.program->panels;
    const QRect screen = h.window->screen()->virtualGeometry();
    panels.setPanel(Panel::PointerX, std::to_string(screen.right()));
    panels.setPanel(Panel::PointerY, std::to_string(screen.bottom()));
    panels.setPanel(Panel::StepCounter, "12");
    for (const char* message : {"Can not be blank and must be a positive number.",
                                "RND Syntax: RND(lowerbound, upperbound, roundoff)",
                                "Incorrect RND syntax.  Use RND(#,#,#)"}) {
        h.program->status.show(message, StatusTime::Long);
        QCoreApplication::processEvents();
        QCOMPARE(h.window->width(), width);
        QVERIFY2(!panel->elided(), message);
        for (QLabel* l : h.window->statusBar()->findChildren<QLabel*>()) {
            QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()),
                     qPrintable(l->text()));
        }
    }
}

void MainWindowTest::editingAnXCellWithTheKeyboard() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    GridView* grid = h.window->grid();
    clickCell(grid, 1, 1);
    QLineEdit* txt = grid->textEditor();
    QVERIFY(txt->isVisible());
    QCOMPARE(txt->text(), QStringLiteral("-1"));
    QCOMPARE(txt->selectedText(), QStringLiteral("-1"));
    QTest::keyClicks(txt, QStringLiteral("150"));
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(!txt->isVisible());
    QCOMPARE(h.program->steps.cell(1, ColX), std::string("150"));
    QVERIFY(h.program->steps.at(1).checked);
    // A refused text keeps the box open with its message.
    clickCell(grid, 0, 5);
    QTest::keyClicks(txt, QStringLiteral("-3"));
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(txt->isVisible());
    QCOMPARE(txt->text(), QStringLiteral("3"));
    QCOMPARE(h.program->panels.panel(Panel::Message), std::string("Must be a positive number."));
    QTest::keyClick(txt, Qt::Key_Escape);
    QVERIFY(!txt->isVisible());
    QCOMPARE(h.program->steps.cell(0, ColMins), std::string("0"));
}

void MainWindowTest::theButtonDropDownStoresAPick() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    GridView* grid = h.window->grid();
    clickCell(grid, 0, 3);
    QComboBox* drop = grid->dropEditor();
    QVERIFY(drop->isVisible());
    QCOMPARE(drop->currentText(), QStringLiteral("Left Click"));
    QTest::keyClick(drop, Qt::Key_Down);  // the next entry: "Left DblClick"
    QVERIFY(!drop->isVisible());
    QCOMPARE(h.program->steps.cell(0, ColButton), std::string("Left DblClick"));
}

void MainWindowTest::aRightClickOpensTheMenuAndNoEditor() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    GridView* grid = h.window->grid();
    clickCell(grid, 1, 1, Qt::RightButton);
    QTRY_VERIFY(grid->menu()->isVisible());
    const auto actions = grid->menu()->actions();
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Remove Step #2"));
    grid->menu()->hide();
    QVERIFY(!grid->textEditor()->isVisible());
}

void MainWindowTest::removeFromTheMenuTakesTheSelectedRows() {
    Harness h;
    for (int i = 0; i < 4; ++i) h.program->steps.append(h.program->steps.at(1));
    h.program->steps.setSelectedAll([](int r) { return r == 1 || r == 2 || r == 4; });
    h.program->steps.setFocusRow(1);
    h.window->grid()->pullSelection();
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    QMenu* menu = h.window->grid()->menu();
    QAction* remove = menu->findChild<QAction*>(QStringLiteral("mnuRemoveStep"));
    QVERIFY(remove);
    remove->trigger();
    QCOMPARE(h.program->steps.count(), 3);
    QCOMPARE(h.program->panels.panel(Panel::TotalSteps), std::string("3"));
    QCOMPARE(h.window->grid()->model()->rowCount(), 3);
}

void MainWindowTest::theStepsPanelFromTheStatusBar() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    QLabel* total = statusPanel(*h.window, QStringLiteral("Total number of steps"));
    QVERIFY(total);
    QTest::mouseClick(total, Qt::LeftButton);
    QVERIFY(h.window->stepsPanel()->isVisible());
    QLineEdit* txt = h.window->stepsPanel()->text();
    QCOMPARE(txt->text(), QStringLiteral("2"));
    QTest::keyClick(txt, Qt::Key_A);  // refused as it is typed
    QCOMPARE(h.program->panels.panel(Panel::Message), std::string("Must be a number."));
    txt->selectAll();
    QTest::keyClicks(txt, QStringLiteral("5"));
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(!h.window->stepsPanel()->isVisible());
    QCOMPARE(h.program->steps.count(), 5);
}

void MainWindowTest::renderToPng() {
    // The window with a few rows, a selected row, a running row in blue and a status message,
    // for people to look at.
    Harness h;
    h.program->steps.append(h.program->steps.at(0));
    h.program->steps.setCell(2, ColAdditional, "%winfoc Editor");
    h.program->steps.setForeColor(0, kRunBlue);
    h.program->steps.setSelectedAll([](int r) { return r == 1; });
    h.program->steps.setFocusRow(1);
    h.window->grid()->pullSelection();
    h.program->panels.setPanel(Panel::StepCounter, "12");
    h.program->status.brief("Saved successfully.");
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    const QString path = QStringLiteral(QUORVIN_BUILD_DIR "/main-window.png");
    QVERIFY(h.window->grab().save(path));
    qInfo("main window: %s", qPrintable(path));
}

void MainWindowTest::showsTheGridOfDataDat() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    QCOMPARE(h.window->windowTitle(), QStringLiteral("Quorvin v1.0"));
    QTableView* grid = h.window->grid();
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(grid->model()->columnCount(), 8);
    QCOMPARE(grid->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Additional"));
    QCOMPARE(grid->model()->index(1, 4).data().toString(), QStringLiteral("hello"));
    QCOMPARE(grid->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(grid->model()->index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft,
             int(Qt::AlignLeft));
    // 800 twips at the screen's DPI.
    const double dpi = h.window->screen()->logicalDotsPerInchX();
    QCOMPARE(grid->columnWidth(3), qRound(1500 * dpi / 1440.0));
}

void MainWindowTest::clickingTheCheckBoxTicksTheStep() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    QTableView* grid = h.window->grid();
    const QRect cell = grid->visualRect(grid->model()->index(1, 0));
    // The check box sits at the cell's left edge.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + 10, cell.center().y()));
    QVERIFY(h.program->steps.at(1).checked);
}

void MainWindowTest::aRunIsDrawnAtMostOncePerFrame() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    auto* grid = h.window->findChild<QTableView*>();
    QVERIFY(grid);
    QSignalSpy rows(grid->model(), &QAbstractItemModel::dataChanged);
    QLabel* counter = statusPanel(*h.window, QStringLiteral("Total clicks counter"));
    QVERIFY(counter);
    auto& panels = h.program->panels;
    // While a run plays, a thousand changes in one turn of the loop reach the view as one,
    // after a frame; the status bar shows the last counter then.
    h.program->mode.startRun();
    for (int i = 0; i < 1000; ++i) {
        h.program->steps.setCell(i % 2, ColRepeat, std::to_string(i));
        panels.setPanel(Panel::StepCounter, std::to_string(i));
    }
    QCOMPARE(rows.count(), 0);
    QVERIFY(counter->text() != QStringLiteral("999"));
    QTRY_COMPARE(rows.count(), 1);
    QCOMPARE(rows.at(0).at(0).value<QModelIndex>().row(), 0);
    QCOMPARE(rows.at(0).at(1).value<QModelIndex>().row(), 1);
    QTRY_COMPARE(counter->text(), QStringLiteral("999"));
    QCOMPARE(grid->model()->data(grid->model()->index(1, ColRepeat)).toString(),
             QStringLiteral("999"));
    // The end of a run shows what is pending at once; between runs every change is shown
    // as it comes.
    rows.clear();
    h.program->steps.setCell(0, ColRepeat, "6");
    panels.setPanel(Panel::StepCounter, "7");
    h.program->mode.endRun();
    QCOMPARE(rows.count(), 1);
    QCOMPARE(counter->text(), QStringLiteral("7"));
    h.program->steps.setCell(0, ColRepeat, "8");
    h.program->steps.setCell(1, ColRepeat, "9");
    QCOMPARE(rows.count(), 3);
}

void MainWindowTest::repeatButtonToggles() {
    Harness h;
    using controls::Button;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    auto* repeat = h.window->findChild<Button*>(QStringLiteral("cmdRepeat"));
    QVERIFY(repeat);
    QVERIFY(!h.program->mode.repeat());
    QTest::mouseClick(repeat, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(h.program->mode.repeat());
    QCOMPARE(repeat->backColor(), ColorRef(32768));  // green
    QTest::mouseClick(repeat, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(repeat->backColor(), ColorRef(0x8000000F));
    auto* start = h.window->findChild<Button*>(QStringLiteral("cmdStart"));
    QCOMPARE(start->caption(), QStringLiteral("START"));
    QVERIFY(start->isButtonEnabled());
}

void MainWindowTest::closeIsRefusedWhenSavingFails() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    std::filesystem::create_directory(h.folder + "/Data.dat.part");
    QVERIFY(!h.window->close());
    QVERIFY(h.window->isVisible());
    std::filesystem::remove(h.folder + "/Data.dat.part");
    QVERIFY(h.window->close());
    QVERIFY(h.program->window.unloaded());
}

void MainWindowTest::theAdditionalCellOpensTheTextInputDialog() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    clickCell(h.window->grid(), 1, ColAdditional);
    TextInputDialog* dialog = h.window->textInputDialog();
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Typing & Special Commands"));
    QLineEdit* txt = dialog->textBox();
    QCOMPARE(txt->text(), QStringLiteral("hello"));
    QCOMPARE(txt->selectedText(), QStringLiteral("hello"));  // typing replaces it
    QVERIFY(!h.window->grid()->isEnabled());
    auto* legend = dialog->findChild<QLabel*>(QStringLiteral("Label2_0"));
    QVERIFY(legend->text().startsWith(QStringLiteral("%a = Press Alt\n%c = Press Ctrl\n")));
    // "%winmax " brings the caption picker, greying the text out; its Cancel puts it away.
    QTest::keyClicks(txt, QStringLiteral("%winmax "));
    auto* picker = dialog->findChild<QGroupBox*>(QStringLiteral("frahWNDGet"));
    QVERIFY(picker->isVisible());
    QVERIFY(!txt->isEnabled());
    QTest::mouseClick(dialog->findChild<controls::Button*>(QStringLiteral("cmdHwndGetCancel")),
                      Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!picker->isVisible() && txt->isEnabled());
    const QString png = QStringLiteral(QUORVIN_BUILD_DIR "/text-input.png");
    QVERIFY(dialog->grab().save(png));
    qInfo("text input dialog: %s", qPrintable(png));
    QTest::keyClicks(txt, QStringLiteral("Editor"));
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(h.program->steps.cell(1, ColAdditional), std::string("%winmax Editor"));
    QVERIFY(h.program->steps.at(1).checked);
    QVERIFY(h.window->grid()->isEnabled());
    // Escape closes it and writes nothing.
    clickCell(h.window->grid(), 0, ColAdditional);
    QTRY_VERIFY(dialog->isVisible());
    QTest::keyClicks(txt, QStringLiteral("gone"));
    QTest::keyClick(txt, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(h.program->steps.cell(0, ColAdditional), std::string(""));
}

void MainWindowTest::aLongPasteIsTakenWhole() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    clickCell(h.window->grid(), 1, ColAdditional);
    TextInputDialog* dialog = h.window->textInputDialog();
    QTRY_VERIFY(dialog->isVisible());
    QLineEdit* txt = dialog->textBox();
    QGuiApplication::clipboard()->setText(QString(100006, QLatin1Char('x')));
    txt->selectAll();
    txt->paste();
    QCOMPARE(txt->text().size(), 100006);
    QTest::keyClick(txt, Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(h.program->steps.cell(1, ColAdditional).size(), std::size_t(100006));
}

void MainWindowTest::theTipsPanelPagesAndHides() {
    Harness h;
    write(h.folder + "/DYK.dat", "First tip.|Press $M2$ to record.$ret$Second line.|Third.|");
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    h.graph->tips.showRandomTip();
    TipsPanel* panel = h.window->tipsPanel();
    QVERIFY(panel->isVisible());
    const auto click = [&](const char* name) {
        QTest::mouseClick(panel->findChild<controls::Button*>(QString::fromLatin1(name)),
                          Qt::LeftButton, {}, QPoint(5, 5));
    };
    const auto hint = [&] {
        return panel->findChild<QLabel*>(QStringLiteral("lblDYKTip"))->text();
    };
    while (h.graph->tips.tipNumber() != 1) click("cmdDYKNext");
    click("cmdDYKNext");
    QCOMPARE(hint(), QStringLiteral("Hint: 2"));
    QCOMPARE(panel->tipLabel()->text(), QStringLiteral("Press RECORD to record.\nSecond line."));
    const QString png = QStringLiteral(QUORVIN_BUILD_DIR "/tips-panel.png");
    QVERIFY(h.window->grab().save(png));
    qInfo("tips panel: %s", qPrintable(png));
    click("cmdDYKPrev");
    click("cmdDYKPrev");
    QCOMPARE(hint(), QStringLiteral("Hint: 3"));  // wrapped
    QTest::mouseClick(panel->doNotShowBox(), Qt::LeftButton, {},
                      panel->doNotShowBox()->pictureRect().center());
    QCOMPARE(panel->doNotShowBox()->value(), 1);
    click("cmdDYKHide");
    QVERIFY(!panel->isVisible());
    QCOMPARE(h.program->options.tipsAtStart(), false);
    // The Help menu shows it again with the same tip.
    auto* again = h.window->findChild<QAction*>(QStringLiteral("h1"));
    QVERIFY(again->isEnabled());
    again->trigger();
    QVERIFY(panel->isVisible());
    QCOMPARE(hint(), QStringLiteral("Hint: 3"));
}

void MainWindowTest::theSettingsPanelSlidesOutAndFollowsTheWindow() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    QToolButton* settingsButton = nullptr;
    for (auto* b : h.window->findChildren<QToolButton*>()) {
        if (b->text() == QStringLiteral("Settings")) settingsButton = b;
    }
    QVERIFY(settingsButton && settingsButton->isEnabled());
    QTest::mouseClick(settingsButton, Qt::LeftButton);
    SettingsPanel* panel = h.window->settingsPanel();
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(!h.window->grid()->isEnabled());
    const QRect main = h.window->frameGeometry();
    QCOMPARE(panel->x(), main.left() + main.width());
    QCOMPARE(panel->y(), main.top() + main.height() / 2 - panel->height() / 2);
    // The boxes change the options; "Keep Quorvin on top" acts at once.
    controls::Check* onTop = panel->box("chkOnTop");
    QTest::mouseClick(onTop, Qt::LeftButton, {}, onTop->pictureRect().center());
    QCOMPARE(h.program->options.keepOnTop(), true);
    QVERIFY(h.program->window.topmost());
    QTRY_VERIFY(h.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QTRY_VERIFY(panel->isVisible());
    const QString png = QStringLiteral(QUORVIN_BUILD_DIR "/settings-panel.png");
    QVERIFY(panel->grab().save(png));
    qInfo("settings panel: %s", qPrintable(png));
    h.window->move(h.window->pos() + QPoint(40, 30));
    QTRY_COMPARE(panel->x(), h.window->frameGeometry().left() + h.window->frameGeometry().width());
    QTest::mouseClick(panel->findChild<controls::Button*>(QStringLiteral("cmdHideOpt")),
                      Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(h.window->grid()->isEnabled());
}

void MainWindowTest::theAboutPanelSlidesInAndItsLinksOpen() {
    Harness h;
    h.program->settings.write("SupportEmail", "help@example.net");
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    QToolButton* aboutButton = nullptr;
    for (auto* b : h.window->findChildren<QToolButton*>()) {
        if (b->text() == QStringLiteral("About")) aboutButton = b;
    }
    QVERIFY(aboutButton && aboutButton->isEnabled());
    QTest::mouseClick(aboutButton, Qt::LeftButton);
    AboutPanel* panel = h.window->aboutPanel();
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(!aboutButton->isEnabled());  // it cannot be opened twice
    QVERIFY(std::abs(panel->y() - (h.window->height() / 2 - panel->height() / 2)) <= 14);
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("lblAV"))->text(),
             QStringLiteral("Quorvin v1.0"));
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("lblAVb"))->text(),
             QStringLiteral("Build 1"));
    QVERIFY(panel->emailLink()->isEnabled());
    QVERIFY(!panel->webLink()->isEnabled());  // no web address set
    const QString png = QStringLiteral(QUORVIN_BUILD_DIR "/about-panel.png");
    QVERIFY(h.window->grab().save(png));
    qInfo("about panel: %s", qPrintable(png));
    QTest::mouseClick(panel->emailLink(), Qt::LeftButton);
    QTRY_VERIFY(!panel->isVisible());
    QCOMPARE(h.sim->dialogs.opened(), std::vector<std::string>{"mailto:help@example.net"});
    QVERIFY(aboutButton->isEnabled());
}

void MainWindowTest::theUpdatesWindowShowsTheServersBuild() {
    sim::SimInternet net;
    net.serve("http://updates.example/q/CurVersion.txt", "124");
    Harness h(kFirstRunDone, &net);
    h.program->settings.write("UpdateAddress", "http://updates.example/q/");
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    h.graph->about.open();
    QTRY_VERIFY(h.window->aboutPanel()->isVisible());
    QTest::mouseClick(
        h.window->aboutPanel()->findChild<controls::Button*>(QStringLiteral("cmdUpdates")),
        Qt::LeftButton, {}, QPoint(5, 5));
    UpdatesWindow* updates = h.window->updatesWindow();
    QTRY_VERIFY(updates->isVisible());
    QVERIFY(!h.window->aboutPanel()->isVisible());
    QCOMPARE(updates->windowTitle(), QStringLiteral("Updates for Quorvin v1.0 Build 1"));
    QCOMPARE(updates->display()->text(), QStringLiteral("There is an update available!\nPress "
                                                        "download button to download build 124"));
    QVERIFY(
        updates->findChild<controls::Button*>(QStringLiteral("cmdDownload"))->isButtonEnabled());
    QVERIFY(updates->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QString png = QStringLiteral(QUORVIN_BUILD_DIR "/updates-window.png");
    QVERIFY(updates->grab().save(png));
    qInfo("updates window: %s", qPrintable(png));
    updates->close();
    QVERIFY(!updates->isVisible());
    QVERIFY(!h.program->settings.read("LastCheck").empty());
}

void MainWindowTest::theSplashWindowShowsTitleAndBuild() {
    SplashWindow splash("Quorvin v1.0", "https://example.net/quorvin");
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblProductName"))->text(),
             QStringLiteral("Quorvin v1.0"));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Build 1"));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblTask"))->text(),
             QStringLiteral("Loading..."));
    const QString png = QStringLiteral(QUORVIN_BUILD_DIR "/splash.png");
    QVERIFY(splash.grab().save(png));
    qInfo("splash: %s", qPrintable(png));
}

void MainWindowTest::theGridsOwnKeys() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    GridView* grid = h.window->grid();
    clickCell(grid, 1, ColNumber);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Insert);  // a new step before row 2
    QCOMPARE(h.program->steps.count(), 3);
    QCOMPARE(h.program->steps.cell(1, ColButton), std::string("No Click"));
    QCOMPARE(h.program->steps.cell(2, ColAdditional), std::string("hello"));
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(h.program->steps.selectedCount(), 3);
    h.program->steps.setSelectedAll([](int r) { return r == 2; });
    h.program->steps.setFocusRow(2);
    grid->pullSelection();
    QTest::keyClick(grid, Qt::Key_Delete);  // the selected step goes
    QCOMPARE(h.program->steps.count(), 2);
    QCOMPARE(h.program->steps.cell(1, ColNumber), std::string("2"));
    h.program->steps.setSelectedAll([](int r) { return r == 1; });
    h.program->steps.setFocusRow(1);
    grid->pullSelection();
    QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);  // the selected step moves up
    QCOMPARE(h.program->steps.cell(0, ColButton), std::string("No Click"));
    QCOMPARE(h.program->steps.cell(1, ColButton), std::string("Left Click"));
    // Ctrl+S is the toolbar's Save while the grid has the keyboard; not in the cell editor.
    QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(h.saves, 1);
    clickCell(grid, 0, ColX);
    QVERIFY(grid->textEditor()->isVisible());
    QTest::keyClick(grid->textEditor(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(grid->textEditor(), Qt::Key_Delete);
    QCOMPARE(h.saves, 1);
    QCOMPARE(h.program->steps.count(), 2);
}

void MainWindowTest::stepsCopiedInOneWindowPasteIntoAnother() {
    Harness from, to;
    QVERIFY(QTest::qWaitForWindowExposed(from.window));
    from.program->steps.setSelectedAll([](int r) { return r == 1; });
    from.program->steps.setFocusRow(1);
    from.window->grid()->pullSelection();
    from.window->grid()->setFocus();
    QTest::keyClick(from.window->grid(), Qt::Key_X, Qt::ControlModifier);  // cut
    QCOMPARE(from.program->steps.count(), 1);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("False|||2||-1||-1||No Click||hello||0||2||1")));
    to.program->steps.setFocusRow(0);
    to.window->grid()->setFocus();
    QTest::keyClick(to.window->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(to.program->steps.count(), 3);
    QCOMPARE(to.program->steps.cell(1, ColAdditional), std::string("hello"));
    QGuiApplication::clipboard()->setText(QStringLiteral("just some words"));
    QTest::keyClick(to.window->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(to.program->steps.count(), 3);
    QCOMPARE(to.program->panels.panel(Panel::Message), std::string(ListCommands::kNotSteps));
}

void MainWindowTest::undoAndRedoFromTheKeysAndTheMenu() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window));
    GridView* grid = h.window->grid();
    h.program->steps.setSelectedAll([](int r) { return r == 0; });
    h.program->steps.setFocusRow(0);
    grid->pullSelection();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Delete);
    QTest::qWait(20);  // the action ends once the events have run
    QCOMPARE(h.program->steps.count(), 1);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.program->steps.count(), 2);
    QCOMPARE(h.program->steps.cell(0, ColX), std::string("100"));
    QVERIFY(h.program->steps.at(0).selected);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.program->steps.count(), 1);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.program->steps.count(), 2);
    auto* menu = grid->findChild<QMenu*>(QStringLiteral("mnulstMain"));
    QTimer::singleShot(50, [&] {
        const QString png = QStringLiteral(QUORVIN_BUILD_DIR "/grid-menu.png");
        menu->grab().save(png);
        qInfo("grid menu: %s", qPrintable(png));
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("mnuUndo"))->isEnabled());
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("mnuRedo"))->isEnabled());
        menu->findChild<QAction*>(QStringLiteral("mnuRedo"))->trigger();
        menu->close();
    });
    clickCell(grid, 0, ColX, Qt::RightButton);
    QTRY_COMPARE(h.program->steps.count(), 1);
    QVERIFY(menu->toolTipsVisible());
    QCOMPARE(menu->findChild<QAction*>(QStringLiteral("mnuUndo"))->toolTip(),
             QStringLiteral("Take back the last change to the steps."));
    QCOMPARE(menu->findChild<QAction*>(QStringLiteral("mnuMoveUp"))->toolTip(),
             QStringLiteral("Move the selected steps one row up."));
}

void MainWindowTest::theWindowComesBackWhereItWasLeft() {
    {
        Harness h("[MAIN]\r\nFirstRun=0\r\nWindowLeft=40\r\nWindowTop=30\r\n");
        QVERIFY(QTest::qWaitForWindowExposed(h.window));
        // The client area's corner comes back there (the platform may add its frame's width).
        QTRY_VERIFY(std::abs(h.window->geometry().left() - 40) <= 2 &&
                    std::abs(h.window->geometry().top() - 30) <= 2);
        h.window->move(70, 50);
        QTRY_COMPARE(h.program->window.geometry().left(), h.window->geometry().left());
        const std::string left = "WindowLeft=" + std::to_string(h.window->geometry().left());
        QVERIFY(h.graph->startup.queryClose());
        QVERIFY(readText(h.folder + "/Settings.ini").find(left) != std::string::npos);
    }
    // A place on no screen gives the default place.
    Harness far("[MAIN]\r\nFirstRun=0\r\nWindowLeft=30000\r\nWindowTop=30000\r\n");
    QVERIFY(QTest::qWaitForWindowExposed(far.window));
    QVERIFY(QGuiApplication::screenAt(far.window->frameGeometry().center()) != nullptr);
}

namespace {

// The Additional texts of the rows left, which tell the rows apart after a removal.
std::vector<std::string> additionalTexts(const StepList& steps) {
    std::vector<std::string> texts;
    for (int r = 0; r < steps.count(); ++r) texts.push_back(steps.cell(r, ColAdditional));
    return texts;
}

}  // namespace

void MainWindowTest::removeTakesTheRowsTheUserClicked_data() {
    QTest::addColumn<QString>("clicks");  // 1-based rows; "^" marks a Ctrl+click, "+" Shift
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("way");  // how Remove is given: the menu or the Delete key
    const char* cases[][2] = {{"1 ^3", "1 3"},
                              {"1 ^3 ^5", "1 3 5"},
                              {"1 +3", "1 2 3"},
                              {"2 ^4 ^2", "4"},
                              {"5 +2 ^6", "2 3 4 5 6"}};
    for (const char* way : {"menu", "Delete"}) {
        for (const auto& c : cases) {
            QTest::addRow("%s, %s", c[0], way)
                << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1])
                << QString::fromLatin1(way);
        }
    }
}

// Clicks on the grid with Ctrl and Shift select what a table selects, the focus row is the row
// clicked last, and Remove takes exactly the rows selected. Each click holds the button while
// the events pending run, as a hand does.
void MainWindowTest::removeTakesTheRowsTheUserClicked() {
    QFETCH(QString, clicks);
    QFETCH(QString, removed);
    QFETCH(QString, way);
    Harness h;
    StepList& steps = h.program->steps;
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    GridView* grid = h.window->grid();
    std::vector<Step> six;
    for (int r = 1; r <= 6; ++r) {
        six.push_back(steps.at(1));
        six.back().cells[ColNumber] = std::to_string(r);
        six.back().cells[ColAdditional] = "r" + std::to_string(r);
    }
    const QStringList gone = removed.split(QLatin1Char(' '));
    std::vector<std::string> expected;
    for (int r = 1; r <= 6; ++r)
        if (!gone.contains(QString::number(r))) expected.push_back("r" + std::to_string(r));
    for (int round = 0; round < 50; ++round) {
        steps.assign(six, -1);
        QCoreApplication::processEvents();
        int last = -1;
        for (const QString& click : clicks.split(QLatin1Char(' '))) {
            const Qt::KeyboardModifiers mods =
                click.startsWith(QLatin1Char('^'))   ? Qt::ControlModifier
                : click.startsWith(QLatin1Char('+')) ? Qt::ShiftModifier
                                                     : Qt::NoModifier;
            last = click.right(1).toInt() - 1;
            const QPoint at = cellCentre(grid, last, 0);
            QTest::mousePress(grid->viewport(), Qt::LeftButton, mods, at);
            QCoreApplication::processEvents();
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, mods, at);
            QCoreApplication::processEvents();
        }
        QCOMPARE(grid->currentIndex().row(), last);
        QCOMPARE(steps.focusRow(), last);
        if (way == QLatin1String("menu")) {
            // A right click on a selected row keeps the selection.
            const QPoint on = cellCentre(grid, gone.first().toInt() - 1, 0);
            QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, on);
            QTRY_VERIFY(grid->menu()->isVisible());
            auto* remove = grid->menu()->findChild<QAction*>(QStringLiteral("mnuRemoveStep"));
            QTest::mouseClick(grid->menu(), Qt::LeftButton, {},
                              grid->menu()->actionGeometry(remove).center());
        } else {
            QTest::keyClick(grid, Qt::Key_Delete);
        }
        QCoreApplication::processEvents();
        QVERIFY2(
            additionalTexts(steps) == expected,
            qPrintable(QStringLiteral("round %1: %2 left")
                           .arg(round)
                           .arg(QString::fromStdString(text::join(additionalTexts(steps), ",")))));
    }
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
