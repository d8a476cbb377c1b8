#include "playback/Playback.h"

#include "core/Program.h"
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
          RunTimers::Parts{program.platform.loop, desktop, program.state, program.options,
                           program.run, hotKeys},
          [this] { runner.stopButton(); }, recording),
      hotKeys(HotKeys::Parts{program.platform.loop, desktop, program.platform.dialogs,
                             program.state, program.steps, program.ops}),
      keys(input, waiter, program.status, program.platform.dialogs, program.log, program.info.title,
           [this] { return timers.suspendKeyboardTimers(); }),
      runner(Runner::Parts{program.steps, program.state, program.run, program.options,
                           program.settings, program.store, program.status, program.log,
                           program.platform.dialogs, program.platform.loop, program.info.title,
                           pointer, keys, waiter, rnd, input, timers, program.history}) {}

}  // namespace quorvin
