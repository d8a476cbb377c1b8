#pragma once

#include "app/ProgramGraph.h"
#include "ui/main/MainWindow.h"

namespace quorvin {

/// The rules behind the main window's widgets, taken from the program's object graph: one
/// place for main(), the widget tests and the grid benchmark.
inline WindowRules windowRulesOf(ProgramGraph& g) {
    return WindowRules{g.cell,      g.editing, g.commands,       g.panelActions, g.stopKeyChoice,
                       g.textInput, g.tips,    g.settingsChoice, g.about,        g.updates};
}

}  // namespace quorvin
