#include "core/Program.h"

namespace quorvin {

Program::Program(Platform p, ProgramInfo programInfo)
    : platform(p),
      info(std::move(programInfo)),
      state(mode),
      status(state, p.loop, p.dialogs, info.title),
      log(info.errorLogPath, status),
      settings(info, options, state, mode, run, log, p.system),
      ops(steps, state, mode, log),
      store(info, steps, state, status, log, ops, p.loop),
      fileDialogs(p.dialogs, log),
      actions(info, store, steps, state, status, log, fileDialogs),
      history(steps, p.loop, store, ops) {}

}  // namespace quorvin
