#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvin {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageAnswer { Ok, Cancel, Yes, No };

/// The answer to a message box that nobody is there to answer (the program is ending, or
/// plays without a window): Ok for a notice, Cancel for Ok/Cancel, and No for a Yes/No or
/// Yes/No/Cancel question, so that nothing waits on it.
inline MessageAnswer declinedAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::OkCancel:
            return MessageAnswer::Cancel;
        default:
            return MessageAnswer::No;
    }
}

/// One filter of a file dialog: a description and its patterns separated by ";".
struct FileFilter {
    std::string description;
    std::string pattern;
};

/// What a file dialog is asked to show.
struct FileDialogRequest {
    std::string title;
    std::string initialFolder;
    std::string fileName;  ///< the proposed name
    std::vector<FileFilter> filters;
    int filterIndex = 1;  ///< 1-based
    std::string defaultExtension;
    bool fileMustExist = false;
    bool overwritePrompt = false;
    bool multiSelect = false;
    bool readOnly = false;  ///< the read-only box
    bool hideReadOnly = false;
};

/// What the user chose in a file dialog.
struct FileDialogChoice {
    std::string fileName;   ///< the chosen path; with multiSelect, the paths joined by "\n"
    int filterIndex = 1;    ///< 1-based
    bool readOnly = false;  ///< the read-only box
};

/// Modal dialogs and the desktop shell.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    /// A modal message box; returns the button the user pressed.
    virtual MessageAnswer messageBox(const std::string& text, MessageButtons buttons,
                                     MessageIcon icon, const std::string& caption) = 0;
    /// The Open dialog; nothing when the user cancelled.
    virtual std::optional<FileDialogChoice> openFile(const FileDialogRequest& request) = 0;
    /// The Save dialog; nothing when the user cancelled.
    virtual std::optional<FileDialogChoice> saveFile(const FileDialogRequest& request) = 0;
    /// The desktop's warning sound.
    virtual void beep() = 0;
    /// Opens a file or address with the desktop's default handler; false when none took it.
    virtual bool openWithDefaultHandler(const std::string& pathOrUrl) = 0;
};

}  // namespace quorvin
