#pragma once

#include <string>
#include <vector>

namespace quorvin {

class StepList;
class ControlsState;
class StatusLine;
class ErrorLog;
class ErrorGuard;
class StepOps;
class EventLoop;
struct ProgramInfo;

/// Writes the step list to Data.dat and reads script files into it.
class ScriptStore {
  public:
    ScriptStore(const ProgramInfo& info, StepList& steps, ControlsState& controls,
                StatusLine& status, ErrorLog& log, StepOps& ops, EventLoop& loop);

    /// Writes the list to Data.dat, whole or not at all; with removeNew, untouched rows are
    /// removed from the list first. True when written or when the list is empty. The error label
    /// is "SaveData".
    bool saveSteps(bool removeNew);
    /// Why the last save failed ("Cannot open ...: No space left on device"); empty after a
    /// save that worked.
    const std::string& saveFailure() const { return saveFailure_; }
    /// Keeps the list, as Data.dat would hold it, in a new file readable by the user only:
    /// beside Data.dat as "Data.dat.unsaved", else in the first of the folders that takes
    /// it as "quorvin-Data.dat.unsaved". Returns the file's path; empty when none took it.
    std::string keepUnsaved(const std::vector<std::string>& folders);
    /// Reads a script (empty path: Data.dat) into the list: appending rows, or with
    /// fillExisting overwriting the existing rows in order without adding any. False when
    /// the file is missing or one of its lines is malformed. The error label is "ReadData".
    bool loadSteps(const std::string& path, bool fillExisting);
    /// Reads a script file into a list of its own (a hot key's script), in place of what the
    /// list held, as loadSteps reads it; the window's list and Data.dat stay as they are.
    /// badLine() and cutLine() tell of it.
    bool readScript(const std::string& path, StepList& into);
    /// Replaces Data.dat with the content, whole or not at all. When Data.dat was read only
    /// in part, its original is first kept beside it under a name no backup has yet, and the
    /// backup's file name is returned (else an empty text); when that copy cannot be made,
    /// Data.dat is left alone and a Failure is thrown.
    std::string replaceAutosave(const std::string& content);
    /// Keeps Data.dat beside it, under a name no backup has yet, when it holds anything but
    /// blank lines; returns the backup's file name, else an empty text. Throws a Failure when
    /// the copy cannot be made.
    std::string keepAutosave();
    /// Says on the status bar and in Error.log that Data.dat was kept under the name.
    void tellKept(const std::string& backupName);
    /// The number of the line the last read stopped at because it was not a step (1 for the
    /// first line); 0 when no line stopped it.
    int badLine() const { return badLine_; }
    /// The number of the first line of the last read that held more fields than a step has
    /// (those fields are not read); 0 when none.
    int cutLine() const { return cutLine_; }

  private:
    std::string keepPartlyReadAutosave();
    /// The list's lines as Data.dat holds them.
    std::string content() const;
    /// Writes Data.dat's content under a backup name no file has yet; returns its file name.
    std::string keepCopy(const std::string& content) const;
    void tellCut();

    bool load(StepList& into, const std::string& path, bool fillExisting);
    void readLines(const std::string& content, bool fillExisting, ErrorGuard& guard,
                   StepList& into);

    const ProgramInfo& info_;
    StepList& steps_;
    ControlsState& controls_;
    StatusLine& status_;
    ErrorLog& log_;
    StepOps& ops_;
    EventLoop& loop_;
    bool autosaveReadInPart_ = false;  // a read of Data.dat stopped at a line it could not use
    bool inexactRow_ = false;          // the read met a row its line would not give back
    std::string saveFailure_;
    int badLine_ = 0, cutLine_ = 0;
};

}  // namespace quorvin
