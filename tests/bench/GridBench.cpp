// The grid with the largest list: select all, check all, scrolling to the end, and removing
// half of the rows, on the real view over the step list (offscreen). Prints milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <cstdio>
#include <filesystem>

#include "app/WindowGraph.h"
#include "platform/sim/SimPlatform.h"
#include "ui/main/GridView.h"
#include "ui/main/MainWindow.h"

using namespace quorvin;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvin-grid-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    sim::SimPlatform sim(folder);
    WindowGraph windowGraph(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks}, folder,
                            nullptr);
    Program& program = windowGraph.graph.program;
    ListCommands& commands = windowGraph.graph.commands;
    MainWindow& window = windowGraph.window;
    for (int i = 0; i < StepList::kMaxRows; ++i) {
        Step s = defaultStep();
        s.cells[ColNumber] = std::to_string(i + 1);
        s.cells[ColAdditional] = "%cv$c";
        program.steps.append(s);
    }
    window.show();
    QApplication::processEvents();
    GridView* grid = window.grid();
    QElapsedTimer t;
    const auto report = [&](const char* what) {
        QApplication::processEvents();
        grid->viewport()->repaint();
        std::printf("%-40s %7.1f ms\n", what, static_cast<double>(t.nsecsElapsed()) / 1e6);
    };
    t.start();
    commands.selectAll();
    grid->pullSelection();
    report("select all 32767 rows");
    t.start();
    commands.checkAll();
    report("check all 32767 rows");
    t.start();
    for (int i = 0; i < 20; ++i) {
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() * i / 19);
        grid->viewport()->repaint();
    }
    report("scroll through in 20 pages");
    program.steps.setSelectedAll([](int r) { return r % 2 == 0; });
    program.steps.setFocusRow(0);
    grid->pullSelection();
    t.start();
    commands.remove();
    report("remove 16384 selected rows");
    std::filesystem::remove_all(folder);
    return 0;
}
