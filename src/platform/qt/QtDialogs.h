#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace quorvin {

/// Message boxes, file dialogs, the beep and the default handler, on Qt widgets.
class QtDialogs : public Dialogs {
  public:
    /// The window that owns the dialogs; none until the main window exists.
    void setOwner(QWidget* owner) { owner_ = owner; }
    /// From now on no message box shows: each gets declinedAnswer (the program is ending:
    /// nothing may hold it up).
    void declineAll() { declining_ = true; }

    MessageAnswer messageBox(const std::string& text, MessageButtons buttons, MessageIcon icon,
                             const std::string& caption) override;
    std::optional<FileDialogChoice> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogChoice> saveFile(const FileDialogRequest& request) override;
    void beep() override;
    bool openWithDefaultHandler(const std::string& pathOrUrl) override;

  private:
    bool declining_ = false;
    std::optional<FileDialogChoice> fileDialog(const FileDialogRequest& request, bool save);
    QWidget* parentWidget() const;

    QPointer<QWidget> owner_;
};

}  // namespace quorvin
