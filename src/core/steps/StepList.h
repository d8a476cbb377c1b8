#pragma once

#include <functional>
#include <vector>

#include "core/steps/Step.h"

namespace quorvin {

/// Told about every change of a StepList, before and after, so that a view over the list
/// (the grid's item model) can follow it without a copy.
class StepListObserver {
  public:
    virtual ~StepListObserver() = default;
    virtual void beforeInsert(int first, int last) = 0;
    virtual void afterInsert() = 0;
    virtual void beforeRemove(int first, int last) = 0;
    virtual void afterRemove() = 0;
    virtual void beforeReset() = 0;
    virtual void afterReset() = 0;
    /// Rows first..last changed in columns firstColumn..lastColumn or in their attributes.
    virtual void changed(int first, int last, int firstColumn, int lastColumn) = 0;
    /// Which rows are selected, or which row has the focus, changed.
    virtual void selectionChanged() {}
};

/// The one store of the script: the rows in display order. Rows are 0-based here; the step
/// number the user sees is the row plus one.
class StepList {
  public:
    static constexpr int kMaxRows = 32767;

    int count() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    const Step& at(int row) const { return rows_.at(row); }
    const std::string& cell(int row, int column) const { return at(row).cells.at(column); }

    void setCell(int row, int column, std::string text);
    void setChecked(int row, bool on);
    void setTag(int row, std::string tag);
    void setSelected(int row, bool on);
    void setForeColor(int row, ColorRef color);
    /// Sets one column of every row; rows that already hold the value are left alone.
    void setColumnAll(int column, const std::function<std::string(int row)>& value);
    void setCheckedAll(const std::function<bool(int row)>& value);
    void setSelectedAll(const std::function<bool(int row)>& value);
    void setForeColorAll(ColorRef color);

    /// Inserts a row before position row (count() appends); throws an overflow beyond kMaxRows.
    void insert(int row, Step step);
    void append(Step step) { insert(count(), std::move(step)); }
    void remove(int row);
    /// Removes every row the predicate picks, in one pass over the list.
    int removeIf(const std::function<bool(const Step&)>& pick);
    void clear();

    /// The focus row (the grid's current item), or -1 when there is none.
    int focusRow() const { return focus_; }
    void setFocusRow(int row);
    int selectedCount() const;

    void setObserver(StepListObserver* observer) { observer_ = observer; }
    /// Called before every change of the rows' contents (cells, checks, tags, rows added or
    /// taken away); not for the selection or the colours. The undo history listens here.
    void setBeforeChange(std::function<void()> hook) { beforeChange_ = std::move(hook); }
    const std::vector<Step>& rows() const { return rows_; }
    /// Puts back a whole list as it was, with its focus row.
    void assign(std::vector<Step> rows, int focus);

  private:
    void notifyChanged(int first, int last, int firstColumn, int lastColumn);
    void aboutToChange() {
        if (beforeChange_) beforeChange_();
    }
    Step& mutableRow(int row) { return rows_.at(row); }

    std::vector<Step> rows_;
    int focus_ = -1;
    StepListObserver* observer_ = nullptr;
    std::function<void()> beforeChange_;
};

}  // namespace quorvin
