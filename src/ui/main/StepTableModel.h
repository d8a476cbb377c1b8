#pragma once

#include <QAbstractTableModel>
#include <functional>

#include "core/StepList.h"

namespace quorvin {

/// Presents the StepList to a Qt view directly: no copy of the rows is kept here.
class StepTableModel : public QAbstractTableModel, private StepListObserver {
  public:
    explicit StepTableModel(StepList& steps, QObject* parent = nullptr);
    ~StepTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// The titles of the eight columns.
    static const char* columnTitle(int column);
    /// Called when the program changes which rows are selected or which has the focus.
    void setSelectionListener(std::function<void()> listener) {
        selectionListener_ = std::move(listener);
    }

  private:
    void beforeInsert(int first, int last) override { beginInsertRows({}, first, last); }
    void afterInsert() override { endInsertRows(); }
    void beforeRemove(int first, int last) override { beginRemoveRows({}, first, last); }
    void afterRemove() override { endRemoveRows(); }
    void beforeReset() override { beginResetModel(); }
    void afterReset() override { endResetModel(); }
    void changed(int first, int last, int firstColumn, int lastColumn) override;
    void selectionChanged() override {
        if (selectionListener_) selectionListener_();
    }

    StepList& steps_;
    std::function<void()> selectionListener_;
};

}  // namespace quorvin
