#pragma once

#include <string>

namespace quorvin {

class EventLoop;
class StatusLine;
class ErrorLog;
struct Options;
struct RunState;
struct ProgramInfo;

/// The waits of a run: the step's delay with its countdown, and the short waits that keep the
/// window alive. Every wait ends early when the run is asked to stop.
class Waiter {
  public:
    Waiter(EventLoop& loop, RunState& run, const Options& options, StatusLine& status,
           ErrorLog& log, const ProgramInfo& info)
        : loop_(loop), run_(run), options_(options), status_(status), log_(log), info_(info) {}

    /// Waits delay seconds; a delay of 0 or less waits nothing.
    void pause(double delay);
    /// Sleeps up to seconds, letting events run as they arrive.
    void wait(double seconds);

    /// "hh:mm:ss" of a number of seconds, whole days left out.
    static std::string clockText(long long seconds);

  private:
    void longWait(double delay, bool sleeps);
    void showCountdown();

    EventLoop& loop_;
    RunState& run_;
    const Options& options_;
    StatusLine& status_;
    ErrorLog& log_;
    const ProgramInfo& info_;
};

}  // namespace quorvin
