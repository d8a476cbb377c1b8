#include "playback/Playback.h"

#include "core/startup/Program.h"
#include "platform/EventLoop.h"

namespace quorvin {

Playback::Playback(Program& program, Desktop& desktop, RecordControl* recording)
    : input(desktop),
      waiter(program.platform.loop, program.run, program.options, program.status, program.log,
             program.info),
      rnd(program.status,
          [&loop = program.platform.loop] { return static_cast<std::uint64_t>(loop.tickCount()); }),
      pointer(input, program.platform.loop, program.log),
      timers(
          RunTimers::Parts{program.platform.loop, desktop, program.mode, program.options,
                           program.run, hotKeys},
          [this] { runner.stop(); }, recording),
      hotKeys(HotKeys::Parts{program.platform.loop, desktop, program.platform.dialogs,
                             program.panels, program.mode, program.steps, program.ops, program.status}),
      keys(input, waiter, program.status, program.platform.dialogs, program.log, program.info.title,
           [this] { return timers.suspendKeyboardTimers(); }),
      runner(Runner::Parts{program.steps,
                           program.panels,
                           program.controls,
                           program.window,
                           program.mode,
                           program.run,
                           program.options,
                           program.settings,
                           program.store,
                           program.status,
                           program.log,
                           program.platform.dialogs,
                           program.platform.loop,
                           program.info.title,
                           pointer,
                           keys,
                           waiter,
                           rnd,
                           input,
                           timers,
                           program.history}) {}

}  // namespace quorvin
