#include "core/steps/FileDialogs.h"

#include "core/base/ErrorLog.h"
#include "core/base/FileIO.h"
#include "core/base/Text.h"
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

}  // namespace

std::optional<FileChoice> FileDialogs::askOpenPath(const FileDialogArgs& args) {
    FileDialogRequest options;
    options.fileMustExist = args.fileMustExist;
    options.multiSelect = args.multiSelect;
    options.readOnly = args.readOnly;
    options.hideReadOnly = args.hideReadOnly;
    return run(args, options, false, "LoadDLG");
}

std::optional<FileChoice> FileDialogs::askSavePath(const FileDialogArgs& args) {
    FileDialogRequest options;
    options.hideReadOnly = true;
    options.overwritePrompt = args.overwritePrompt;
    return run(args, options, true, "SaveDLG");
}

std::optional<FileChoice> FileDialogs::run(const FileDialogArgs& args, FileDialogRequest request,
                                           bool save, const char* label) {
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
        const auto chosen = save ? dialogs_.saveFile(request) : dialogs_.openFile(request);
        guard.step(5);
        if (!chosen) return std::nullopt;
        FileChoice out;
        out.fileName = chosen->fileName;
        out.fileTitle = request.multiSelect ? std::string() : fileio::baseName(chosen->fileName);
        out.filterIndex = chosen->filterIndex;
        const int index = chosen->filterIndex - 1;
        out.filter = (index >= 0 && index < static_cast<int>(request.filters.size()))
                         ? request.filters[index].description + "|" + request.filters[index].pattern
                         : std::string();
        out.readOnly = save ? args.readOnly : chosen->readOnly;
        return out;
    } catch (const std::exception& e) {
        guard.log(e);
        return std::nullopt;
    }
}

}  // namespace quorvin
