#pragma once

#include <exception>
#include <string>

namespace quorvin {

class Notices;

/// Error.log: one line per failure, appended, never truncated.
class ErrorLog {
  public:
    ErrorLog(std::string path, Notices& notices) : path_(std::move(path)), notices_(notices) {}

    /// Shows the failure for 5 s and appends it to the log. A log that
    /// cannot be written is passed over: the program goes on.
    void log(const std::string& source, const std::string& description, int number,
             const std::string& label, int step);
    /// Logs the exception being handled under the procedure's label.
    void logCurrent(const std::exception& e, const std::string& label, int step);
    /// Shows a notice for 5 s and appends it to the log as it is.
    void note(const std::string& text);

  private:
    void write(const std::string& line);

    std::string path_;
    Notices& notices_;
};

/// A guarded procedure's error label and how far it got: `ErrorGuard guard(log, "SaveData");`
/// at the top, `guard.step(3);` along the way, `guard.log(e);` in its handler, which logs the
/// failure under the label and the last step reached.
class ErrorGuard {
  public:
    ErrorGuard(ErrorLog& log, std::string label) : log_(log), label_(std::move(label)) {}

    void step(int reached) { step_ = reached; }
    /// Logs the exception being handled under the label and the step.
    void log(const std::exception& e) const { log_.logCurrent(e, label_, step_); }

  private:
    ErrorLog& log_;
    std::string label_;
    int step_ = 0;
};

}  // namespace quorvin
