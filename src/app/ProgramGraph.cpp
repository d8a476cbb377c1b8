#include "app/ProgramGraph.h"

#include <random>

#include "core/hotkeys/BindingRules.h"
#include "platform/Desktop.h"
#include "platform/EventLoop.h"

namespace quorvin {

namespace {

/// The check of a text's presses and releases, with its question; none without playback.
std::function<std::string(const std::string&)> balanceOn(Playback* playback) {
    if (!playback) return {};
    return [playback](const std::string& text) { return playback->keys.balanceKeys(text, false); };
}

/// Draws from [0, 1), seeded from the clock when first asked.
std::function<double()> clockSeededRandom(EventLoop& loop) {
    return [&loop, rng = std::mt19937(), seeded = false]() mutable {
        if (!seeded) rng.seed(static_cast<std::mt19937::result_type>(loop.tickCount()));
        seeded = true;
        return std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    };
}

/// The hot keys that start scripts, over the grabs; none without grabs or playback.
std::unique_ptr<ScriptHotKeys> scriptHotKeysOn(Program& program, Desktop* desktop,
                                               Playback* playback, KeyGrabs* grabs) {
    if (!grabs || !playback || !desktop) return nullptr;
    return std::make_unique<ScriptHotKeys>(
        ScriptHotKeys::Parts{*grabs, *desktop, program.platform.loop, program.mode,
                             playback->runner, program.store, program.log});
}

}  // namespace

CellEditing::Parts editingParts(Program& program) {
    return {program.steps, program.controls, program.window,          program.status,
            program.store, program.log,      program.platform.dialogs};
}

ListCommands::Parts commandParts(Program& program) {
    return {program.steps,           program.ops,   program.controls,          program.panels,
            program.status,          program.store, program.info.autosavePath, program.log,
            program.platform.dialogs};
}

std::unique_ptr<Recorder> recorderOn(Program& program, Desktop* desktop, Playback* playback,
                                     InputHook& hooks) {
    if (!playback || !desktop) return nullptr;
    return std::make_unique<Recorder>(
        Recorder::Parts{program.platform.loop, *desktop, program.platform.dialogs, program.controls,
                        program.runButtons, program.panels, program.mode, program.steps,
                        program.ops, program.store, program.settings, program.options, program.run,
                        playback->hotKeys, hooks, program.log, program.info, program.history},
        Recorder::Links{program.actions, playback->keys, playback->timers});
}

ProgramGraph::ProgramGraph(Platform platform, const std::string& dataFolder, Desktop* desktop,
                           StartupPanels& panels, RunControl* runnerOverride,
                           const std::string& captureLibrary, Internet* internet, KeyGrabs* grabs)
    : PlayerGraph(platform, dataFolder, desktop, captureLibrary, this),
      recorder(recorderOn(program, desktop, playback.get(), hooks)),
      noPlayback(program.status),
      runner(runnerOverride ? *runnerOverride
             : playback     ? static_cast<RunControl&>(playback->runner)
                            : static_cast<RunControl&>(noPlayback)),
      scriptHotKeys(scriptHotKeysOn(program, desktop, playback.get(), grabs)),
      startup(program, hooks, runner, panels),
      editing(editingParts(program), cell, [this](int row) { textInput.openOn(row); }),
      commands(commandParts(program), cell),
      panelActions(platform.dialogs, program.info.title, program.settings, program.panels),
      stopKeyChoice(program.controls, program.panels, program.run, program.settings,
                    program.status),
      hotKeysChoice(HotKeysChoice::Parts{program.controls, program.bindings, program.run,
                                         program.platform.dialogs, program.info, program.log}),
      settingsChoice(program.controls, program.window, program.options, panelActions, stopKeyChoice,
                     commands, &hotKeysChoice),
      about(program.controls, program.settings, program.platform.dialogs, program.info,
            [this] { updates.open(); }),
      updates(UpdateCheck::Parts{program.controls, program.window, program.settings,
                                 program.platform.dialogs, program.platform.loop, program.log,
                                 program.info},
              internet),
      textInput(TextInput::Parts{program.steps, program.controls, program.window, program.options,
                                 program.store, program.status, program.platform.dialogs, desktop},
                balanceOn(playback.get()), [this] { return program.controls.settingsShown(); }),
      tips(DidYouKnow::Parts{program.controls, program.panels, program.runButtons, commands,
                             program.options, program.settings, program.log, program.info,
                             program.info.folder + "/DYK.dat"},
           clockSeededRandom(program.platform.loop)) {
    if (desktop && !desktop->capabilities().has(Capability::RawCapture)) {
        hooks.desktopCannotCapture(program.status);
    }
    if (!scriptHotKeys) {
        hotKeysChoice.setGrabTest([](const KeyCombo&) { return GrabResult::Unsupported; });
        return;
    }
    hotKeysChoice.setGrabTest([grabs](const KeyCombo& combo) {
        const int probe = -1;  // never a binding's id: those are the list's indexes
        const GrabResult result = grabs->grab(probe, combo);
        grabs->ungrab(probe);
        return result;
    });
    program.bindings.setListener([this] { grabBindings(); });
}

void ProgramGraph::grabBindings() {
    const std::vector<Binding>& bound = program.bindings.all();
    const std::vector<GrabResult> results = scriptHotKeys->bind(bound);
    for (std::size_t i = 0; i < results.size() && i < bound.size(); ++i) {
        const std::string message = grabMessage(bound[i].combo, results[i]);
        if (!message.empty()) program.log.note(message);
    }
}

void ProgramGraph::toggleRecording() {
    if (recorder) recorder->toggleRecording();
}

}  // namespace quorvin
