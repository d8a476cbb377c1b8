#pragma once

#include <string>

namespace quorvin {

class ScriptStore;
class StepList;
class ControlsState;
class StatusLine;
class ErrorLog;
class ErrorGuard;
class FileDialogs;
struct ProgramInfo;

/// The toolbar's "save" and "load": script files as copies of Data.dat.
class ScriptActions {
  public:
    ScriptActions(const ProgramInfo& info, ScriptStore& store, StepList& steps,
                  ControlsState& controls, StatusLine& status, ErrorLog& log, FileDialogs& dialogs);

    void saveScript();
    void loadScript();

    /// "Quorvin" + one more than the highest three-digit number ending a ".qvs" name in the
    /// folder, at least three digits, + ".qvs".
    static std::string proposeFileName(const std::string& folder);

  private:
    void saveSteps(ErrorGuard& guard);
    void loadSteps(ErrorGuard& guard);
    void endAction(int toolButton);

    const ProgramInfo& info_;
    ScriptStore& store_;
    StepList& steps_;
    ControlsState& controls_;
    StatusLine& status_;
    ErrorLog& log_;
    FileDialogs& dialogs_;
};

}  // namespace quorvin
