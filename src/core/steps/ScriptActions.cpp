#include "core/steps/ScriptActions.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/state/ControlsState.h"
#include "core/base/ErrorLog.h"
#include "core/base/Failure.h"
#include "core/steps/FileDialogs.h"
#include "core/base/FileIO.h"
#include "core/base/ProgramInfo.h"
#include "core/steps/ScriptStore.h"
#include "core/state/StatusLine.h"
#include "core/steps/StepList.h"
#include "core/base/Text.h"

namespace quorvin {

namespace {

constexpr const char* kScriptFilter = "Quorvin CFG file|*.qvs|";
constexpr const char* kLoadFilter = "Quorvin CFG file|*.qvs|All Files|*.*";

// Copies a file whole over another; the target is never left half-written, and copying a
// file onto itself leaves it as it is.
void copyOver(const std::string& from, const std::string& to) {
    const auto content = fileio::readAll(from);
    if (!content) throw Failure(Failure::kFileNotFound, "File not found: " + from);
    fileio::writeAtomic(to, *content);
}

std::string firstLine(const std::string& content) {
    return std::string(text::Lines(content).next().value_or(""));
}

}  // namespace

ScriptActions::ScriptActions(const ProgramInfo& info, ScriptStore& store, StepList& steps,
                             ControlsState& controls, StatusLine& status, ErrorLog& log,
                             FileDialogs& dialogs)
    : info_(info),
      store_(store),
      steps_(steps),
      controls_(controls),
      status_(status),
      log_(log),
      dialogs_(dialogs) {}

std::string ScriptActions::proposeFileName(const std::string& folder) {
    long long m = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 4 || text::toLower(name.substr(name.size() - 4)) != ".qvs") continue;
        if (name.size() < 7) continue;
        const std::string t = name.substr(name.size() - 7, 3);
        if (!text::isNumeric(t)) continue;
        const auto whole = static_cast<long long>(std::floor(text::leadingNumber(t)));
        if (whole > m) m = whole;
    }
    char digits[32];
    std::snprintf(digits, sizeof digits, "%03lld", m + 1);
    return std::string("Quorvin") + digits + ".qvs";
}

void ScriptActions::endAction(int toolButton) {
    controls_.setToolEnabled(static_cast<ToolButton>(toolButton), true);
    controls_.setBusy(false);
}

void ScriptActions::saveScript() {
    ErrorGuard guard(log_, "TBBDown/Up");
    try {
        saveSteps(guard);
    } catch (const std::exception& e) {
        guard.log(e);
    }
    endAction(static_cast<int>(ToolButton::Save));
}

void ScriptActions::saveSteps(ErrorGuard& guard) {
    guard.step(1);
    const bool saved = store_.saveSteps(true);
    guard.step(2);
    if (steps_.empty()) {
        status_.boxed("Nothing to save.");
        return;
    }
    if (!saved) return;
    guard.step(3);
    controls_.setToolEnabled(ToolButton::Save, false);
    guard.step(4);
    FileDialogArgs args;
    args.fileName = proposeFileName(info_.scriptFolder);
    args.filter = kScriptFilter;
    args.initialFolder = info_.scriptFolder;
    args.title = "Save Configuration File (Script File)";
    args.defaultExtension = "qvs";
    args.overwritePrompt = true;
    guard.step(5);
    const auto chosen = dialogs_.askSavePath(args);
    if (!chosen || chosen->fileName.empty()) return;
    guard.step(6);
    status_.brief("Saving...  Please wait.");
    std::string target = chosen->fileName;
    if (target.size() < 4 || text::toLower(target.substr(target.size() - 4)) != ".qvs") {
        target += ".qvs";
    }
    copyOver(info_.autosavePath, target);
    status_.brief("Saved successfully.");
}

void ScriptActions::loadScript() {
    ErrorGuard guard(log_, "TBBDown/Up");
    try {
        loadSteps(guard);
    } catch (const std::exception& e) {
        guard.log(e);
    }
    endAction(static_cast<int>(ToolButton::Load));
}

void ScriptActions::loadSteps(ErrorGuard& guard) {
    guard.step(1);
    controls_.setToolEnabled(ToolButton::Load, false);
    guard.step(2);
    FileDialogArgs args;
    args.filter = kLoadFilter;
    args.initialFolder = info_.scriptFolder;
    args.title = "Load Configuration File (Script File)";
    args.defaultExtension = "qvs";
    args.fileMustExist = true;
    const auto chosen = dialogs_.askOpenPath(args);
    if (!chosen) return;
    guard.step(3);
    const std::string name = chosen->fileName;
    if (name.empty() || !fileio::exists(name)) return;
    if (fileio::length(name).value_or(0) == 0) {
        status_.boxed(fileio::baseName(name) + " is empty.");
        return;
    }
    status_.brief("Loading... Please wait.");
    const auto content = fileio::readAll(name);
    if (!content) throw Failure(Failure::kFileNotFound, "File not found: " + name);
    if (firstLine(*content).find("||") == std::string::npos) {
        status_.boxed("Load failed.  Incorrect contents.");
        return;
    }
    guard.step(4);
    // Data.dat is replaced in one rename, never deleted first, so choosing Data.dat itself
    // or a failed copy cannot lose it.
    const std::string kept = store_.replaceAutosave(*content);
    steps_.clear();
    store_.loadSteps("", false);
    status_.brief("Loaded successfully.");
    if (!kept.empty()) store_.tellKept(kept);
}

}  // namespace quorvin
