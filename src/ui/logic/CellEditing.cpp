#include "ui/logic/CellEditing.h"

#include <algorithm>
#include <cmath>

#include "core/steps/ClickType.h"
#include "core/state/ControlsState.h"
#include "core/base/ErrorLog.h"
#include "core/steps/ScriptFormat.h"
#include "core/steps/ScriptStore.h"
#include "core/state/StatusLine.h"
#include "core/steps/StepList.h"
#include "core/base/Text.h"
#include "core/state/WindowState.h"
#include "platform/Dialogs.h"
#include "playback/Rnd.h"

namespace quorvin {

using text::number;

CellEditing::CellEditing(Parts parts, GridCell& cell, std::function<void(int)> openTextInput)
    : p_(parts), cell_(cell), openTextInput_(std::move(openTextInput)) {}

bool CellEditing::rndPrefix(const std::string& t) {
    return text::toLower(t.substr(0, 4)) == "rnd(";
}

void CellEditing::press(int button, int x, int hitRow) {
    try {
        if (cell_.textVisible || cell_.dropVisible) return;
        if (button == 1) {
            cell_.pressedFocusRow = p_.steps.focusRow();
            cell_.pressPending = true;
        }
        if (hitRow < 0) {
            cell_.reset();
            return;
        }
        long long right = 0;
        const auto& widths = p_.window.geometry().columnWidths();
        for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
            const auto width = static_cast<long long>(widths[c]);
            right += width;
            const long long left = right - width;
            if (left <= x && x <= right) {
                cell_.column = static_cast<std::int16_t>(c);
                cell_.columnLeft = static_cast<int>(left);
                return;
            }
        }
    } catch (const std::exception& e) {
        p_.log.logCurrent(e, "ListDown", 1);
    }
}

void CellEditing::itemClick(int row) {
    if (!cell_.pressPending || row < 0 || row >= p_.steps.count()) return;
    const int pressed = cell_.pressedFocusRow;
    if (pressed < 0 || pressed >= p_.steps.count()) {
        p_.steps.setFocusRow(row);
        cell_.pressPending = false;
    } else if (p_.steps.cell(row, ColNumber) != p_.steps.cell(pressed, ColNumber)) {
        p_.steps.setFocusRow(row);
        p_.steps.setSelected(pressed, false);
        cell_.pressPending = false;
    } else {
        cell_.pressedFocusRow = -1;
    }
}

void CellEditing::click() {
    try {
        if (cell_.menuShown) {
            cell_.menuShown = false;
            return;
        }
        if (cell_.column <= 0) return;
        if (p_.steps.empty()) {
            p_.status.show("List is empty.", StatusTime::Long);
            return;
        }
        const int focus = p_.steps.focusRow();
        if (!p_.controls.mainFrameVisible() || focus < 0) return;
        cell_.row = static_cast<std::int16_t>(focus + 1);
        const std::string& value = p_.steps.cell(focus, cell_.column);
        if (cell_.column == ColButton) {
            cell_.dropVisible = false;
            if (!value.empty()) {
                cell_.fillingDrop = true;
                cell_.dropText = parseClickType(value) ? value : std::string(kClickTypeNames[0]);
                cell_.fillingDrop = false;
            }
            cell_.dropVisible = true;
        } else if (cell_.column == ColAdditional && openTextInput_) {
            openTextInput_(focus);
        } else {
            // Without the text input dialog the Additional text is edited in the text box
            // too, with the same write-back and save.
            cell_.editCancelled = false;
            cell_.text = value;
            cell_.textSelected = true;
            cell_.textVisible = true;
        }
        p_.controls.editorsChanged();
    } catch (const std::exception& e) {
        p_.log.logCurrent(e, "ListDown/Up", 1);
    }
}

void CellEditing::openCell(int row, int column) {
    if (row < 0 || row >= p_.steps.count() || column <= ColNumber || column >= kColumnCount) return;
    if (cell_.textVisible || cell_.dropVisible) return;
    p_.steps.setFocusRow(row);
    cell_.menuShown = false;
    cell_.column = static_cast<std::int16_t>(column);
    click();
}

bool CellEditing::tabKey(bool forward) {
    if (!cell_.textVisible && !cell_.dropVisible) return false;
    const int row = cell_.row - 1, column = cell_.column;
    if (cell_.textVisible && !checkCell()) return true;  // refused: the editor stays
    cellUpdate();
    int r = row, c = column;
    do {
        c += forward ? 1 : -1;
        if (c > ColRepeat) {
            c = ColX;
            ++r;
        } else if (c < ColX) {
            c = ColRepeat;
            --r;
        }
    } while (c == ColAdditional);
    if (r >= 0 && r < p_.steps.count()) openCell(r, c);
    return true;
}

void CellEditing::textChanged(const std::string& t) {
    cell_.text = t;
    if (rndPrefix(t))
        p_.status.show("RND Syntax: RND(lowerbound, upperbound, roundoff)", StatusTime::Long);
}

bool CellEditing::textKey(int virtualKey) {
    if (virtualKey == 13) {
        if (checkCell()) cellUpdate();
        return true;
    }
    if (virtualKey == 27) {
        cell_.editCancelled = true;
        cell_.textVisible = false;
        p_.controls.editorsChanged();
        return true;
    }
    return false;
}

void CellEditing::textLostFocus() {
    if (!cell_.editCancelled && checkCell()) cellUpdate();
}

void CellEditing::dropPicked(const std::string& name) {
    cell_.dropText = name;
    if (!cell_.fillingDrop) cellUpdate();
}

bool CellEditing::fitsScriptLine(const std::string& text) const {
    if (cell_.row < 1 || cell_.row > p_.steps.count() || cell_.column < 0 ||
        cell_.column >= kColumnCount)
        return true;
    Step candidate = p_.steps.at(cell_.row - 1);
    candidate.cells[static_cast<std::size_t>(cell_.column)] = text;
    return script::readsBack(candidate);
}

void CellEditing::refuse(const std::string& message) {
    p_.status.show(message, StatusTime::Long);
    p_.dialogs.beep();
}

bool CellEditing::checkCell() {
    bool result = true;
    try {
        const std::string t = cell_.text;
        const int c = cell_.column;
        if (t.empty()) return true;
        if (!fitsScriptLine(t)) {
            refuse(kUnsavableText);
            return result = false;
        }
        if (Rnd::isRnd(t)) {
            if (std::count(t.begin(), t.end(), ',') != 2) {
                refuse("Incorrect RND syntax.  Use RND(#,#,#)");
                return result = false;
            }
            std::string upper = t;
            for (char& ch : upper)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            cell_.text = upper;
            return true;
        }
        if (c == ColAdditional) return true;
        if (c >= ColMins && text::leadingNumber(t) < 0) {
            cell_.text = number(std::abs(text::leadingNumber(t)));
            refuse("Must be a positive number.");
            return result = false;
        }
        const char first = t[0];
        if (first != '.' && first != '-' && first != 'r' && first != 'R' && !text::isNumeric(t)) {
            refuse("Can not be blank and must be a positive number.");
            cell_.text = "-1";
            cell_.textSelected = true;
            return result = false;
        }
        return true;
    } catch (const std::exception& e) {
        p_.log.logCurrent(e, "CheckCell", 1);
        return result;
    }
}

std::string CellEditing::normalised(std::string t, int column, int row) {
    if (t.empty()) t = "-1";
    if (!Rnd::isRnd(t)) t = number(text::leadingNumber(t));
    if (column >= ColMins && text::leadingNumber(t) < 0)
        t = number(std::abs(text::leadingNumber(t)));
    if (column == ColSecs && !Rnd::isRnd(t)) {
        const double s = text::leadingNumber(t);
        if (s >= 60) {
            const double mins =
                text::leadingNumber(p_.steps.cell(row, ColMins)) + std::floor(s / 60);
            p_.steps.setCell(row, ColMins, number(mins));
            t = number(std::fmod(text::roundHalfEven(s), 60.0));
        }
    }
    return t;
}

void CellEditing::cellUpdate() {
    try {
        if (cell_.row < 1 || cell_.column < 1) return;
        const int row = cell_.row - 1;
        if (row >= p_.steps.count()) return;
        if (cell_.dropVisible) {
            cell_.dropVisible = false;
            p_.steps.setCell(row, cell_.column, cell_.dropText);
        } else {
            cell_.textVisible = false;
            std::string t = cell_.text;
            if (cell_.column != ColAdditional) t = normalised(t, cell_.column, row);
            p_.steps.setCell(row, cell_.column, t);
            cell_.text.clear();
        }
        p_.steps.setTag(row, "");
        p_.steps.setChecked(row, true);
        cell_.reset();
        p_.controls.editorsChanged();
        p_.store.saveSteps(false);
    } catch (const std::exception& e) {
        p_.log.logCurrent(e, "CellUpdate", 1);
    }
}

}  // namespace quorvin
