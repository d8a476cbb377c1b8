#include "core/startup/Program.h"

namespace quorvin {

Program::Program(Platform p, ProgramInfo programInfo)
    : platform(p),
      info(std::move(programInfo)),
      runButtons(mode),
      controls(runButtons),
      status(panels, p.loop, p.dialogs, info.title),
      log(info.errorLogPath, status),
      settings(info, options, window, panels, runButtons, mode, run, log, p.system),
      ops(steps, panels, mode, log),
      store(info, steps, controls, status, log, ops, p.loop),
      fileDialogs(p.dialogs, log),
      actions(info, store, steps, controls, status, log, fileDialogs),
      history(steps, p.loop, store, ops) {}

}  // namespace quorvin
