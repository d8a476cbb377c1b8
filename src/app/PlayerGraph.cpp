#include "app/PlayerGraph.h"

namespace quorvin {

PlayerGraph::PlayerGraph(Platform platform, const std::string& dataFolder, Desktop* desktop,
                         const std::string& captureLibrary, RecordControl* recording)
    : program(platform, ProgramInfo::forFolder(dataFolder)),
      hooks(platform.hooks, program.runButtons,
            captureLibrary.empty() ? dataFolder + "/" + InputHook::kLibraryName : captureLibrary),
      playback(desktop ? std::make_unique<Playback>(program, *desktop, recording) : nullptr) {}

}  // namespace quorvin
