#include "core/steps/ScriptStore.h"

#include "platform/Utf8.h"

#include "core/state/ControlsState.h"
#include "core/base/ErrorLog.h"
#include "core/base/Failure.h"
#include "core/base/FileIO.h"
#include "core/base/ProgramInfo.h"
#include "core/steps/ScriptFormat.h"
#include "core/state/StatusLine.h"
#include "core/steps/StepList.h"
#include "core/steps/StepOps.h"
#include "core/base/Text.h"
#include "platform/EventLoop.h"

namespace quorvin {

ScriptStore::ScriptStore(const ProgramInfo& info, StepList& steps, ControlsState& controls,
                         StatusLine& status, ErrorLog& log, StepOps& ops, EventLoop& loop)
    : info_(info),
      steps_(steps),
      controls_(controls),
      status_(status),
      log_(log),
      ops_(ops),
      loop_(loop) {}

namespace {

// Far more than 32767 steps of any sensible size; a bigger file is not a script.
constexpr std::uintmax_t kMaxFileSize = 256u << 20;

/// Creates an empty Data.dat for the first read; one that cannot be created reads as missing.
void createEmpty(const std::string& file) {
    try {
        fileio::append(file, "");
    } catch (const Failure&) {
    }
}

// Shows the grid area and the normal pointer again, however the save ends.
void restoreWindow(ControlsState& controls) {
    controls.setSaving(false);
}

}  // namespace

bool ScriptStore::saveSteps(bool removeNew) {
    ErrorGuard guard(log_, "SaveData");
    saveFailure_.clear();
    try {
        guard.step(1);
        if (steps_.empty()) return true;
        guard.step(2);
        controls_.setSaving(true);
        if (removeNew) {
            guard.step(3);
            status_.brief("Preparing for save... Please wait.");
            // One pass, with no events run in between, so that nothing can change the list
            // while its untouched rows are taken out.
            steps_.removeIf([](const Step& s) { return s.untouched(); });
            loop_.processEvents();
            ops_.renumberSteps();
        }
        guard.step(4);
        status_.brief("Saving...  Please wait.");
        guard.step(5);
        const std::string kept = replaceAutosave(content());
        guard.step(6);
        status_.brief("Saved successfully.");
        if (!kept.empty()) tellKept(kept);
        restoreWindow(controls_);
        return true;
    } catch (const std::exception& e) {
        restoreWindow(controls_);
        saveFailure_ = e.what();
        guard.log(e);
        return false;
    }
}

std::string ScriptStore::content() const {
    std::string lines;
    lines.reserve(static_cast<std::size_t>(steps_.count()) * 48);
    int n = 1;
    for (int i = 0; i < steps_.count(); ++i) {
        const Step& row = steps_.at(i);
        if (row.untouched()) continue;
        lines += script::formatLine(row, n++);
        lines += "\r\n";
    }
    return lines;
}

std::string ScriptStore::keepUnsaved(const std::vector<std::string>& folders) {
    const std::string lines = content();
    std::vector<std::string> places{info_.autosavePath + ".unsaved"};
    for (const auto& folder : folders) {
        if (!folder.empty()) places.push_back(folder + "/quorvin-Data.dat.unsaved");
    }
    for (const auto& place : places) {
        try {
            return fileio::writeNew(place, lines);
        } catch (const Failure&) {
            // full or not writable: the next place
        }
    }
    return {};
}

void ScriptStore::readLines(const std::string& content, bool fillExisting, ErrorGuard& guard,
                            StepList& into) {
    text::Lines lines(content);
    int k = 0;
    for (int number = 1;; ++number) {
        const auto next = lines.next();
        if (!next) break;
        const std::string_view line = *next;
        guard.step(4);
        badLine_ = number;  // until the line is read
        if (line.size() > script::kMaxLineLength || line.find('\0') != std::string_view::npos) {
            throw Failure(Failure::kBadFileFormat, "Bad file format");
        }
        // Texts are UTF-8; a line of an older file in Latin-1 is read as Latin-1.
        auto read = utf8::isValid(line) ? script::readLine(line)
                                        : script::readLine(utf8::fromUtf8OrLatin1(line));
        if (!read) throw Failure(Failure::kTypeMismatch, "Type mismatch");
        badLine_ = 0;
        Step& row = read->step;
        // A line with more fields than a row holds, or a row that its own line would not give
        // back (a crafted or damaged line): the file cannot be written again as it was read,
        // so it counts as read only in part.
        if (read->fieldsLeftOver) {
            if (!cutLine_) cutLine_ = number;
            inexactRow_ = true;
        } else if (!script::roundTrips(row)) {
            inexactRow_ = true;
        }
        if (!fillExisting) {
            into.append(std::move(row));
            continue;
        }
        if (++k > into.count()) return;
        const int r = k - 1;
        for (int c = 0; c < 8; ++c) into.setCell(r, c, row.cells[c]);
        into.setChecked(r, row.checked);
        into.setTag(r, "");
    }
}

bool ScriptStore::loadSteps(const std::string& path, bool fillExisting) {
    return load(steps_, path, fillExisting);
}

bool ScriptStore::readScript(const std::string& path, StepList& into) {
    into.clear();
    return !path.empty() && load(into, path, false);
}

bool ScriptStore::load(StepList& into, const std::string& path, bool fillExisting) {
    ErrorGuard guard(log_, "ReadData");
    const std::string file = path.empty() ? info_.autosavePath : path;
    badLine_ = cutLine_ = 0;
    try {
        guard.step(1);
        if (path.empty() && !fileio::exists(file)) createEmpty(file);
        guard.step(2);
        controls_.setBusy(true);
        const auto size = fileio::length(file);
        if (size && *size > kMaxFileSize) throw Failure(Failure::kBadFileFormat, "File too large");
        const auto content = fileio::readAll(file);
        if (!content) {
            controls_.setBusy(false);
            return false;
        }
        guard.step(3);
        inexactRow_ = false;
        readLines(*content, fillExisting, guard, into);
        if (inexactRow_ && file == info_.autosavePath) autosaveReadInPart_ = true;
        if (cutLine_ && path.empty()) tellCut();
        guard.step(5);
        controls_.setBusy(false);
        return true;
    } catch (const std::exception& e) {
        controls_.setBusy(false);
        if (file == info_.autosavePath) autosaveReadInPart_ = true;
        if (path.empty()) guard.log(e);
        return false;
    }
}

std::string ScriptStore::replaceAutosave(const std::string& content) {
    const std::string kept = autosaveReadInPart_ ? keepPartlyReadAutosave() : "";
    fileio::writeAtomic(info_.autosavePath, content);
    return kept;
}

std::string ScriptStore::keepPartlyReadAutosave() {
    const auto content = fileio::readAll(info_.autosavePath);
    const std::string backup = content ? keepCopy(*content) : "";
    autosaveReadInPart_ = false;
    return backup;
}

std::string ScriptStore::keepAutosave() {
    const auto content = fileio::readAll(info_.autosavePath);
    if (!content || content->find_first_not_of(" \t\r\n") == std::string::npos) return "";
    return keepCopy(*content);
}

std::string ScriptStore::keepCopy(const std::string& content) const {
    const std::string backup = fileio::unusedName(info_.autosavePath + ".bak");
    fileio::writeAtomic(backup, content);
    return fileio::baseName(backup);
}

void ScriptStore::tellCut() {
    log_.note("Data.dat line " + text::decimal(cutLine_) +
              " holds more fields than a step has: the step takes the first eight.");
}

void ScriptStore::tellKept(const std::string& backupName) {
    log_.note("Data.dat could not be read in full: the original is kept as " + backupName + ".");
}

}  // namespace quorvin
