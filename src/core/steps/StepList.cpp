#include "core/steps/StepList.h"

#include <algorithm>
#include <utility>

#include "core/base/Failure.h"

namespace quorvin {

void StepList::notifyChanged(int first, int last, int firstColumn, int lastColumn) {
    if (observer_ && first <= last) observer_->changed(first, last, firstColumn, lastColumn);
}

void StepList::setCell(int row, int column, std::string text) {
    if (mutableRow(row).cells.at(column) == text) return;
    aboutToChange();
    auto& cell = mutableRow(row).cells.at(column);
    cell = std::move(text);
    notifyChanged(row, row, column, column);
}

void StepList::setChecked(int row, bool on) {
    if (mutableRow(row).checked == on) return;
    aboutToChange();
    mutableRow(row).checked = on;
    notifyChanged(row, row, 0, 0);
}

void StepList::setTag(int row, std::string tag) {
    if (mutableRow(row).tag == tag) return;
    aboutToChange();
    mutableRow(row).tag = std::move(tag);
}

void StepList::setSelected(int row, bool on) {
    if (std::exchange(mutableRow(row).selected, on) == on) return;
    notifyChanged(row, row, 0, 7);
    if (observer_) observer_->selectionChanged();
}

void StepList::setForeColor(int row, ColorRef color) {
    if (std::exchange(mutableRow(row).foreColor, color) != color) notifyChanged(row, row, 0, 7);
}

void StepList::setColumnAll(int column, const std::function<std::string(int)>& value) {
    aboutToChange();
    for (int i = 0; i < count(); ++i) {
        auto text = value(i);
        if (rows_[i].cells.at(column) != text) rows_[i].cells[column] = std::move(text);
    }
    notifyChanged(0, count() - 1, column, column);
}

void StepList::setCheckedAll(const std::function<bool(int)>& value) {
    aboutToChange();
    for (int i = 0; i < count(); ++i) rows_[i].checked = value(i);
    notifyChanged(0, count() - 1, 0, 0);
}

void StepList::setSelectedAll(const std::function<bool(int)>& value) {
    for (int i = 0; i < count(); ++i) rows_[i].selected = value(i);
    notifyChanged(0, count() - 1, 0, 7);
    if (observer_) observer_->selectionChanged();
}

void StepList::setForeColorAll(ColorRef color) {
    for (auto& r : rows_) r.foreColor = color;
    notifyChanged(0, count() - 1, 0, 7);
}

void StepList::insert(int row, Step step) {
    if (count() >= kMaxRows) throw Failure(Failure::kOverflow, "Overflow");
    if (row < 0 || row > count()) throw Failure(Failure::kSubscript, "Index out of bounds");
    aboutToChange();
    if (observer_) observer_->beforeInsert(row, row);
    rows_.insert(rows_.begin() + row, std::move(step));
    if (focus_ >= row) ++focus_;
    if (observer_) observer_->afterInsert();
}

void StepList::remove(int row) {
    if (row < 0 || row >= count()) throw Failure(Failure::kSubscript, "Index out of bounds");
    aboutToChange();
    if (observer_) observer_->beforeRemove(row, row);
    rows_.erase(rows_.begin() + row);
    if (focus_ == row)
        focus_ = std::min(row, count() - 1);
    else if (focus_ > row)
        --focus_;
    if (observer_) observer_->afterRemove();
}

int StepList::removeIf(const std::function<bool(const Step&)>& pick) {
    const int before = count();
    const bool any = std::any_of(rows_.begin(), rows_.end(), pick);
    if (!any) return 0;
    aboutToChange();
    if (observer_) observer_->beforeReset();
    int newFocus = -1, kept = 0;
    std::vector<Step> keep;
    keep.reserve(rows_.size());
    for (int i = 0; i < before; ++i) {
        if (pick(rows_[i])) continue;
        if (i <= focus_) newFocus = kept;
        keep.push_back(std::move(rows_[i]));
        ++kept;
    }
    rows_ = std::move(keep);
    focus_ = rows_.empty() ? -1 : std::max(newFocus, 0);
    if (observer_) observer_->afterReset();
    return before - count();
}

void StepList::clear() {
    if (!rows_.empty()) aboutToChange();
    if (observer_) observer_->beforeReset();
    rows_.clear();
    focus_ = -1;
    if (observer_) observer_->afterReset();
}

void StepList::assign(std::vector<Step> rows, int focus) {
    if (observer_) observer_->beforeReset();
    rows_ = std::move(rows);
    focus_ = (focus >= 0 && focus < count()) ? focus : -1;
    if (observer_) observer_->afterReset();
    if (observer_) observer_->selectionChanged();
}

void StepList::setFocusRow(int row) {
    const int focus = (row >= 0 && row < count()) ? row : -1;
    if (std::exchange(focus_, focus) != focus && observer_) observer_->selectionChanged();
}

int StepList::selectedCount() const {
    return static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [](const Step& s) { return s.selected; }));
}

}  // namespace quorvin
