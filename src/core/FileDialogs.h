#pragma once

#include <string>

namespace quorvin {

class Dialogs;
class ErrorLog;
struct FileDialogRequest;

/// The in and out values of an Open or Save dialog. The filter is "description|pattern|..."
/// text; on return it holds the chosen filter's description and pattern.
struct FileDialogArgs {
    std::string fileName;
    std::string fileTitle;
    std::string filter;
    int filterIndex = 1;
    std::string initialFolder;
    std::string title;
    std::string defaultExtension;
    bool readOnly = false;  ///< the read-only box, in and (after Open) out
};

/// The Open and Save dialogs over the platform's dialogs.
class FileDialogs {
  public:
    FileDialogs(Dialogs& dialogs, ErrorLog& log) : dialogs_(dialogs), log_(log) {}

    bool loadDlg(FileDialogArgs& args, bool fileMustExist, bool multiSelect, bool hideReadOnly);
    bool saveDlg(FileDialogArgs& args, bool overwritePrompt);

  private:
    /// Shows the dialog with the options set in `request` (its texts are filled from args).
    bool run(FileDialogArgs& args, FileDialogRequest request, bool save, const char* label);

    Dialogs& dialogs_;
    ErrorLog& log_;
};

}  // namespace quorvin
