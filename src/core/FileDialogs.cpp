#include "core/FileDialogs.h"

#include "core/ErrorLog.h"
#include "core/FileIO.h"
#include "core/Text.h"
#include "platform/Dialogs.h"

namespace quorvin {

namespace {

std::vector<FileFilter> parseFilter(const std::string& filter) {
    std::vector<FileFilter> out;
    auto parts = text::split(filter, "|");
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty()) continue;
        out.push_back({parts[i], parts[i + 1]});
    }
    return out;
}

void clearOnCancel(FileDialogArgs& args) {
    args.fileName.clear();
    args.fileTitle.clear();
    args.filter.clear();
}

}  // namespace

bool FileDialogs::loadDlg(FileDialogArgs& args, bool fileMustExist, bool multiSelect,
                          bool hideReadOnly) {
    FileDialogRequest options;
    options.fileMustExist = fileMustExist;
    options.multiSelect = multiSelect;
    options.readOnly = args.readOnly;
    options.hideReadOnly = hideReadOnly;
    return run(args, options, false, "LoadDLG");
}

bool FileDialogs::saveDlg(FileDialogArgs& args, bool overwritePrompt) {
    FileDialogRequest options;
    options.hideReadOnly = true;
    options.overwritePrompt = overwritePrompt;
    return run(args, options, true, "SaveDLG");
}

bool FileDialogs::run(FileDialogArgs& args, FileDialogRequest request, bool save,
                      const char* label) {
    ErrorGuard guard(log_, label);
    try {
        guard.step(1);
        request.title = args.title;
        request.initialFolder = args.initialFolder;
        request.fileName = args.fileName;
        request.filters = parseFilter(args.filter);
        request.filterIndex = args.filterIndex;
        request.defaultExtension = args.defaultExtension;
        guard.step(4);
        const bool ok = save ? dialogs_.saveFile(request) : dialogs_.openFile(request);
        guard.step(5);
        if (!ok) {
            clearOnCancel(args);
            return false;
        }
        args.fileName = request.fileName;
        args.fileTitle = request.multiSelect ? std::string() : fileio::baseName(request.fileName);
        args.filterIndex = request.filterIndex;
        const int chosen = request.filterIndex - 1;
        args.filter =
            (chosen >= 0 && chosen < static_cast<int>(request.filters.size()))
                ? request.filters[chosen].description + "|" + request.filters[chosen].pattern
                : std::string();
        if (!save) args.readOnly = request.readOnly;
        return true;
    } catch (const std::exception& e) {
        clearOnCancel(args);
        guard.log(e);
        return false;
    }
}

}  // namespace quorvin
