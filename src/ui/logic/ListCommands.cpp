#include "ui/logic/ListCommands.h"

#include "ui/logic/CellEditing.h"

#include <cmath>
#include <filesystem>

#include "core/state/ControlsState.h"
#include "core/base/ErrorLog.h"
#include "core/base/ProgramInfo.h"
#include "core/steps/ScriptFormat.h"
#include "core/steps/ScriptStore.h"
#include "core/state/StatusLine.h"
#include "core/state/StatusPanels.h"
#include "core/steps/StepList.h"
#include "core/steps/StepOps.h"
#include "core/base/Text.h"
#include "platform/Dialogs.h"
#include "platform/Utf8.h"

namespace quorvin {

void ListCommands::openMenu(int hitRow) {
    cell_.row = static_cast<std::int16_t>(hitRow >= 0 ? hitRow + 1 : -1);
    menu_.removeEnabled = menu_.duplicateEnabled = true;
    const bool several = p_.steps.selectedCount() >= 2;
    menu_.insertEnabled = !several;
    menu_.removeCaption = several ? "Remove Steps" : "Remove Step #" + std::to_string(cell_.row);
    if (cell_.row == -1) {
        menu_.insertEnabled = menu_.removeEnabled = menu_.duplicateEnabled = false;
        menu_.removeCaption = "Remove Step(s)";
    }
    cell_.row = -1;
    cell_.menuShown = true;
}

void ListCommands::addNew() {
    p_.ops.addDefaultRow(true, true);
}

void ListCommands::insert() {
    const int s = p_.steps.focusRow();
    if (s < 0) return;
    p_.steps.setSelected(s, false);
    const int added = p_.ops.addDefaultRow(false, true);
    if (added >= 0) p_.steps.setFocusRow(added);
    cell_.column = -1;
    cell_.row = static_cast<std::int16_t>(p_.steps.focusRow() + 1);
    p_.ops.renumberSteps();
}

void ListCommands::remove() {
    if (p_.steps.focusRow() < 0 || p_.steps.empty()) return;
    p_.steps.removeIf([](const Step& s) { return s.selected; });
    cell_.reset();
    p_.ops.renumberSteps();
}

void ListCommands::clear() {
    const auto answer =
        p_.dialogs.messageBox("Are you sure you want to clear the list?", MessageButtons::YesNo,
                              MessageIcon::Question, ProgramInfo::kName);
    if (answer != MessageAnswer::Yes) return;
    std::error_code ec;
    std::filesystem::remove(p_.autosavePath, ec);
    p_.steps.clear();
    p_.panels.setPanel(Panel::TotalSteps, "0");
}

void ListCommands::checkAll() {
    p_.steps.setCheckedAll([](int) { return true; });
    cell_.reset();
}

void ListCommands::uncheckAll() {
    p_.steps.setCheckedAll([](int) { return false; });
    cell_.reset();
}

void ListCommands::invertChecked() {
    p_.steps.setCheckedAll([this](int r) { return !p_.steps.at(r).checked; });
    cell_.reset();
}

void ListCommands::selectAll() {
    p_.steps.setSelectedAll([](int) { return true; });
    cell_.reset();
}

void ListCommands::moveSelected(int direction) {
    const int n = p_.steps.count();
    if (n == 0 || p_.steps.selectedCount() == 0) return;
    const int edge = direction < 0 ? 0 : n - 1;
    if (p_.steps.at(edge).selected) return;
    const int focus = p_.steps.focusRow();
    int newFocus = focus;
    // Each selected row trades places with the unselected one beside it, nearest end first.
    for (int k = 0; k < n; ++k) {
        const int i = direction < 0 ? k : n - 1 - k;
        if (!p_.steps.at(i).selected) continue;
        Step moved = p_.steps.at(i);
        p_.steps.remove(i);
        p_.steps.insert(i + direction, std::move(moved));
        if (i == focus) newFocus = i + direction;
    }
    if (newFocus >= 0) p_.steps.setFocusRow(newFocus);
    cell_.reset();
    p_.ops.renumberSteps();
}

std::string ListCommands::copySelected() const {
    std::string text;
    for (int r = 0; r < p_.steps.count(); ++r) {
        if (p_.steps.at(r).selected) text += script::formatLine(p_.steps.at(r), r + 1) + "\r\n";
    }
    return text;
}

int ListCommands::paste(const std::string& text) {
    std::vector<Step> rows;
    text::Lines lines(text);
    while (const auto line = lines.next()) {
        if (text::trim(*line).empty()) continue;
        // Read as a script file's line is (UTF-8, else Latin-1), with the same check as a
        // cell's text: only a step that Data.dat gives back as it is.
        auto read = utf8::isValid(*line) ? script::readLine(*line)
                                         : script::readLine(utf8::fromUtf8OrLatin1(*line));
        if (!read || read->fieldsLeftOver || !script::readsBack(read->step)) {
            p_.status.show(kNotSteps, StatusTime::Long);  // nothing is half pasted
            return 0;
        }
        read->step.selected = true;
        rows.push_back(std::move(read->step));
    }
    if (rows.empty()) {
        p_.status.show(kNotSteps, StatusTime::Long);
        return 0;
    }
    if (p_.steps.count() + static_cast<int>(rows.size()) > StepList::kMaxRows) {
        p_.status.show("There is no room for so many steps: a list holds at most 32767.",
                       StatusTime::Long);
        return 0;
    }
    const int at = p_.steps.focusRow() >= 0 ? p_.steps.focusRow() + 1 : p_.steps.count();
    p_.steps.setSelectedAll([](int) { return false; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        p_.steps.insert(at + static_cast<int>(i), std::move(rows[i]));
    }
    p_.steps.setFocusRow(at);
    cell_.reset();
    p_.ops.renumberSteps();
    return static_cast<int>(rows.size());
}

void ListCommands::invertSelected() {
    p_.steps.setSelectedAll([this](int r) { return !p_.steps.at(r).selected; });
    cell_.reset();
}

void ListCommands::duplicate() {
    const int c = cell_.column, r = p_.steps.focusRow();
    if (c == -1 || r < 0) return;
    const Step& source = p_.steps.at(r);
    const std::string value =
        c == ColNumber ? (source.checked ? "CHECKED" : "NOT CHECKED") : source.cells[c];
    const bool selectedOnly = p_.steps.selectedCount() >= 2;
    const std::string question =
        std::string("Are you sure you want to change ") + (selectedOnly ? "SELECTED" : "ALL") +
        " values in " + kColumnTitles[static_cast<std::size_t>(c)] + " column to " + value + "?";
    const auto answer = p_.dialogs.messageBox(question, MessageButtons::YesNo,
                                              MessageIcon::Question, ProgramInfo::kName);
    if (answer == MessageAnswer::Yes) {
        const bool checked = source.checked;
        const std::string text = source.cells[c];
        if (c != ColNumber && !fitsEveryRow(c, text, selectedOnly)) {
            p_.status.show(CellEditing::kUnsavableText, StatusTime::Long);
            p_.dialogs.beep();
            cell_.reset();
            return;
        }
        for (int i = 0; i < p_.steps.count(); ++i) {
            if (selectedOnly && !p_.steps.at(i).selected) continue;
            if (c == ColNumber)
                p_.steps.setChecked(i, checked);
            else
                p_.steps.setCell(i, c, text);
            p_.steps.setTag(i, "");
        }
    }
    cell_.reset();
}

bool ListCommands::fitsEveryRow(int column, const std::string& text, bool selectedOnly) const {
    // A text that fits its own row can break another: "say True" before an empty Mins cell.
    for (int i = 0; i < p_.steps.count(); ++i) {
        if (selectedOnly && !p_.steps.at(i).selected) continue;
        Step candidate = p_.steps.at(i);
        candidate.cells[static_cast<std::size_t>(column)] = text;
        if (!script::readsBack(candidate)) return false;
    }
    return true;
}

void ListCommands::openStepsPanel() {
    stepsText_ = text::decimal(p_.steps.count());
    stepsSelected_ = true;
    p_.controls.setCover(GridCover::Steps);
}

void ListCommands::stepsTextChanged(const std::string& t) {
    stepsText_ = t;
    stepsSelected_ = false;
    while (!stepsText_.empty() && !text::isNumeric(stepsText_)) {
        p_.dialogs.beep();
        p_.status.show("Must be a number.", StatusTime::Long);
        stepsText_.pop_back();
        stepsSelected_ = true;
    }
}

bool ListCommands::stepsKey(int virtualKey) {
    if (virtualKey == 13)
        stepsOk();
    else if (virtualKey == 27)
        stepsCancel();
    else
        return false;
    return true;
}

void ListCommands::closeStepsPanel() {
    p_.controls.setBusy(false);
    p_.controls.setCover(GridCover::None);
}

void ListCommands::stepsCancel() {
    p_.status.brief("Loading steps...  Please wait.");
    closeStepsPanel();
}

void ListCommands::stepsOk() {
    ErrorGuard guard(p_.log, "StepChange");
    guard.step(1);
    try {
        p_.status.brief("Loading steps...  Please wait.");
        p_.controls.setBusy(true);
        if (!text::isNumeric(stepsText_)) {
            p_.status.show("Must be a number.", StatusTime::Long);
            closeStepsPanel();
            return;
        }
        guard.step(3);
        p_.steps.clear();
        const double wanted = std::floor(text::leadingNumber(stepsText_));
        while (p_.steps.count() < wanted) {
            if (p_.ops.addDefaultRow(true, false) < 0) break;  // the list is full
        }
        p_.store.loadSteps("", true);
        p_.panels.setPanel(Panel::TotalSteps, text::decimal(p_.steps.count()));
        p_.status.brief("Steps successfully changed.");
        cell_.reset();
        closeStepsPanel();
    } catch (const std::exception& e) {
        guard.log(e);
        closeStepsPanel();
    }
}

}  // namespace quorvin
