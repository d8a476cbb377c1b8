#include "app/ProgramGraph.h"

namespace quorvin {

namespace {

std::unique_ptr<Playback> playbackOn(Program& program, Desktop* desktop) {
    return desktop ? std::make_unique<Playback>(program, *desktop) : nullptr;
}

}  // namespace

CellEditing::Parts editingParts(Program& program) {
    return {program.steps, program.state, program.status,
            program.store, program.log,   program.platform.dialogs};
}

ListCommands::Parts commandParts(Program& program) {
    return {program.steps, program.ops,
            program.state, program.status,
            program.store, program.info.autosavePath,
            program.log,   program.platform.dialogs};
}

ProgramGraph::ProgramGraph(Platform platform, const std::string& dataFolder, Desktop* desktop,
                           StartupPanels& panels, RunControl* runnerOverride)
    : program(platform, ProgramInfo::forFolder(dataFolder)),
      hooks(platform.hooks, program.state, dataFolder + "/" + InputHook::kLibraryName),
      playback(playbackOn(program, desktop)),
      noPlayback(program.status),
      runner(runnerOverride ? *runnerOverride
             : playback     ? static_cast<RunControl&>(playback->runner)
                            : static_cast<RunControl&>(noPlayback)),
      startup(program, hooks, runner, panels),
      editing(editingParts(program), cell),
      commands(commandParts(program), cell),
      panelActions(platform.dialogs, program.info.title, program.settings, program.state),
      stopKeyChoice(program.state, program.run, program.settings, program.status) {}

}  // namespace quorvin
