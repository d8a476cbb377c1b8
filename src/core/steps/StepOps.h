#pragma once

namespace quorvin {

class StepList;
class StatusPanels;
class RunMode;
class ErrorLog;

/// Row making and numbering, shared by the list commands, recording and the hot keys.
class StepOps {
  public:
    StepOps(StepList& steps, StatusPanels& panels, const RunMode& mode, ErrorLog& log)
        : steps_(steps), panels_(panels), mode_(mode), log_(log) {}

    /// Adds a default row at the end (atEnd) or in front of the focus row; the row is "NEW"
    /// unless a recording is going on. With select, the new row becomes the only selected one.
    /// Returns the new row, or -1 after a failure (logged under the label "lstAddNew").
    int addDefaultRow(bool atEnd, bool select);
    /// Writes every row's number and the row count into the "totalsteps" panel.
    void renumberSteps();

  private:
    StepList& steps_;
    StatusPanels& panels_;
    const RunMode& mode_;
    ErrorLog& log_;
};

}  // namespace quorvin
