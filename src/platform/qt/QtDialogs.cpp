#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace quorvin {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QMessageBox::Icon toIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

QString filterText(const std::vector<FileFilter>& filters) {
    QStringList parts;
    for (const auto& f : filters) {
        QString patterns = qs(f.pattern);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        parts << qs(f.description) + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return parts.join(QStringLiteral(";;"));
}

}  // namespace

QWidget* QtDialogs::parentWidget() const {
    // A box owned by a window that is not shown yet may never be mapped by the window
    // manager: such boxes stand on their own.
    return (owner_ && owner_->isVisible()) ? owner_.data() : nullptr;
}

MessageAnswer QtDialogs::messageBox(const std::string& text, MessageButtons buttons,
                                    MessageIcon icon, const std::string& caption) {
    if (declining_) return declinedAnswer(buttons);
    QMessageBox box(toIcon(icon), qs(caption), qs(text), toButtons(buttons), parentWidget());
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        default:
            return MessageAnswer::Ok;
    }
}

std::optional<FileDialogChoice> QtDialogs::fileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(parentWidget(), qs(request.title), qs(request.initialFolder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (request.multiSelect     ? QFileDialog::ExistingFiles
                               : request.fileMustExist ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile));
    dialog.setNameFilters(filterText(request.filters).split(QStringLiteral(";;")));
    const int index = request.filterIndex - 1;
    if (index >= 0 && index < static_cast<int>(request.filters.size())) {
        dialog.selectNameFilter(dialog.nameFilters().at(index));
    }
    dialog.setDefaultSuffix(qs(request.defaultExtension));
    if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.empty()) dialog.selectFile(qs(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    FileDialogChoice choice;
    choice.fileName = dialog.selectedFiles().join(QLatin1Char('\n')).toStdString();
    choice.filterIndex =
        static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    choice.readOnly = request.readOnly;
    return choice;
}

std::optional<FileDialogChoice> QtDialogs::openFile(const FileDialogRequest& request) {
    return fileDialog(request, false);
}

std::optional<FileDialogChoice> QtDialogs::saveFile(const FileDialogRequest& request) {
    return fileDialog(request, true);
}

void QtDialogs::beep() {
    QApplication::beep();
}

bool QtDialogs::openWithDefaultHandler(const std::string& pathOrUrl) {
    const QString target = qs(pathOrUrl);
    const QUrl url = QUrl(target, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) {
        return QDesktopServices::openUrl(url);
    }
    if (!QFileInfo::exists(target)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

}  // namespace quorvin
