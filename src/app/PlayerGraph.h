#pragma once

#include <memory>
#include <string>

#include "core/startup/Program.h"
#include "playback/Playback.h"
#include "recording/InputHook.h"

namespace quorvin {

class Desktop;
class RecordControl;

/// The program and what plays its script, without the windows' rules: quorvin-play's whole
/// graph, and the lower piece of the main window's (ProgramGraph builds on it).
struct PlayerGraph {
    /// desktop may be null (no desktop to play on: no playback). captureLibrary is the
    /// capture library's path; empty: the one in the data folder. recording is RECORD's click,
    /// which the stop key carries out during a recording; none where nothing records.
    PlayerGraph(Platform platform, const std::string& dataFolder, Desktop* desktop,
                const std::string& captureLibrary = {}, RecordControl* recording = nullptr);
    PlayerGraph(const PlayerGraph&) = delete;
    PlayerGraph& operator=(const PlayerGraph&) = delete;

    Program program;
    InputHook hooks;
    std::unique_ptr<Playback> playback;  ///< none without a desktop
};

}  // namespace quorvin
