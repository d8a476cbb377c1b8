#pragma once

#include "core/hotkeys/HotKeys.h"
#include "playback/InputSender.h"
#include "playback/Keystrokes.h"
#include "playback/Pointer.h"
#include "playback/Rnd.h"
#include "playback/RunTimers.h"
#include "playback/Runner.h"
#include "playback/Waiter.h"

namespace quorvin {

class Program;
class Desktop;

/// The pieces of playback, wired together over the program and a desktop.
class Playback {
  public:
    /// recording is RECORD's click, which the stop key carries out during a recording; none
    /// without a recorder.
    Playback(Program& program, Desktop& desktop, RecordControl* recording = nullptr);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    InputSender input;
    Waiter waiter;
    Rnd rnd;
    Pointer pointer;
    RunTimers timers;  ///< created before the hot keys: the stop key ticks first
    HotKeys hotKeys;
    Keystrokes keys;
    Runner runner;
};

}  // namespace quorvin
