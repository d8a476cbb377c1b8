#pragma once

#include <optional>
#include <string>

namespace quorvin {

class Dialogs;
class ErrorLog;
struct FileDialogRequest;

/// What an Open or Save dialog is asked to show. The filter is "description|pattern|..." text.
struct FileDialogArgs {
    std::string fileName;  ///< the proposed name
    std::string filter;
    int filterIndex = 1;
    std::string initialFolder;
    std::string title;
    std::string defaultExtension;
    bool readOnly = false;  ///< the read-only box
    // The Open dialog's options.
    bool fileMustExist = false;
    bool multiSelect = false;
    bool hideReadOnly = false;
    // The Save dialog's option.
    bool overwritePrompt = false;
};

/// What the user chose in an Open or Save dialog.
struct FileChoice {
    std::string fileName;
    std::string fileTitle;  ///< the file name without its folder; empty with multiSelect
    std::string filter;     ///< the chosen filter's description and pattern, "|" between
    int filterIndex = 1;
    bool readOnly = false;  ///< after Open, the read-only box; after Save, as asked
};

/// The Open and Save dialogs over the platform's dialogs.
class FileDialogs {
  public:
    FileDialogs(Dialogs& dialogs, ErrorLog& log) : dialogs_(dialogs), log_(log) {}

    /// Asks for a file to open; nothing when the user cancelled or the dialog failed. The
    /// error label is "LoadDLG".
    std::optional<FileChoice> askOpenPath(const FileDialogArgs& args);
    /// Asks where to save, the read-only box hidden; nothing when the user cancelled or the
    /// dialog failed. The error label is "SaveDLG".
    std::optional<FileChoice> askSavePath(const FileDialogArgs& args);

  private:
    /// Shows the dialog with the options set in `request` (its texts are filled from args).
    std::optional<FileChoice> run(const FileDialogArgs& args, FileDialogRequest request, bool save,
                                  const char* label);

    Dialogs& dialogs_;
    ErrorLog& log_;
};

}  // namespace quorvin
