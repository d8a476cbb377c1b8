// The main window's widgets over the program on the simulated desktop, driven by real
// mouse clicks.
#include <QHeaderView>
#include <QTableView>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "core/Collaborators.h"
#include "core/Program.h"
#include "core/Startup.h"
#include "platform/sim/SimPlatform.h"
#include "recording/InputHook.h"
#include "ui/controls/xpButton.h"
#include "ui/main/MainWindow.h"

using namespace quorvin;

namespace {

class Nothing : public RunControl, public StartupPanels {
  public:
    void startButton() override {}
    void showSplash() override {}
    void hideSplash() override {}
    void showRandomTip() override {}
    void checkForUpdates() override {}
    void raiseTextInput() override {}
};

void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The program over a fresh folder, its window shown.
struct Harness {
    Harness() : dir(QDir::tempPath() + QStringLiteral("/quorvin-ui-XXXXXX")) {
        folder = dir.path().toStdString();
        write(folder + "/Settings.ini", "[MAIN]\r\nFirstRun=0\r\n");
        write(folder + "/Data.dat",
              "True|||1||100||200||Left Click||||0||5||0\r\n"
              "False|||2||-1||-1||No Click||hello||0||2||1\r\n");
        sim = std::make_unique<sim::SimPlatform>(folder);
        program =
            std::make_unique<Program>(Platform{sim->loop, sim->dialogs, sim->system, sim->hooks},
                                      ProgramInfo::forFolder(folder));
        hooks = std::make_unique<InputHook>(sim->hooks, program->state, folder + "/none.so");
        startup = std::make_unique<Startup>(*program, *hooks, nothing, nothing);
        MainWindowActions actions;
        actions.repeat = [this] { program->state.clickRepeat(); };
        actions.queryClose = [this] { return startup->queryClose(); };
        window = std::make_unique<MainWindow>(program->state, program->steps, actions);
        startup->mainSub("");
    }
    QTemporaryDir dir;
    std::string folder;
    Nothing nothing;
    std::unique_ptr<sim::SimPlatform> sim;
    std::unique_ptr<Program> program;
    std::unique_ptr<InputHook> hooks;
    std::unique_ptr<Startup> startup;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void showsTheGridOfDataDat();
    void clickingTheCheckBoxTicksTheStep();
    void repeatButtonToggles();
    void closeIsRefusedWhenSavingFails();
};

void MainWindowTest::showsTheGridOfDataDat() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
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
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    QTableView* grid = h.window->grid();
    const QRect cell = grid->visualRect(grid->model()->index(1, 0));
    // The check box sits at the cell's left edge.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + 10, cell.center().y()));
    QVERIFY(h.program->steps.at(1).checked);
}

void MainWindowTest::repeatButtonToggles() {
    Harness h;
    using controls::xpButton;
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* repeat = h.window->findChild<xpButton*>(QStringLiteral("cmdRepeat"));
    QVERIFY(repeat);
    QVERIFY(!h.program->state.repeatOn());
    QTest::mouseClick(repeat, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(h.program->state.repeatOn());
    QCOMPARE(repeat->backColor(), controls::ColorRef(32768));  // green
    QTest::mouseClick(repeat, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(repeat->backColor(), controls::ColorRef(0x8000000F));
    auto* start = h.window->findChild<xpButton*>(QStringLiteral("cmdStart"));
    QCOMPARE(start->caption(), QStringLiteral("START"));
    QVERIFY(!start->isButtonEnabled());  // no playback wired into this window
}

void MainWindowTest::closeIsRefusedWhenSavingFails() {
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    std::filesystem::create_directory(h.folder + "/Data.dat.part");
    QVERIFY(!h.window->close());
    QVERIFY(h.window->isVisible());
    std::filesystem::remove(h.folder + "/Data.dat.part");
    QVERIFY(h.window->close());
    QVERIFY(h.program->state.unloaded);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
