#pragma once

#include <string>

namespace quorvin {

class Dialogs;
class ErrorLog;

// Option bits of the file dialogs, as callers pass and receive them.
namespace ofn {
inline constexpr unsigned ReadOnly = 0x1;
inline constexpr unsigned OverwritePrompt = 0x2;
inline constexpr unsigned HideReadOnly = 0x4;
inline constexpr unsigned EnableHook = 0x20;
inline constexpr unsigned EnableTemplate = 0x40;
inline constexpr unsigned AllowMultiSelect = 0x200;
inline constexpr unsigned FileMustExist = 0x1000;
}  // namespace ofn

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
    bool readOnly = false;
    unsigned flags = 0;
};

/// The Open and Save dialogs over the platform's dialogs.
class FileDialogs {
  public:
    FileDialogs(Dialogs& dialogs, ErrorLog& log) : dialogs_(dialogs), log_(log) {}

    bool loadDlg(FileDialogArgs& args, bool fileMustExist, bool multiSelect, bool hideReadOnly);
    bool saveDlg(FileDialogArgs& args, bool overwritePrompt);

  private:
    bool run(FileDialogArgs& args, unsigned optionBits, bool save, const char* label);

    Dialogs& dialogs_;
    ErrorLog& log_;
};

}  // namespace quorvin
