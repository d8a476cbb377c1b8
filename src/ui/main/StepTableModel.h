#pragma once

#include <QAbstractTableModel>
#include <QTimer>
#include <functional>

#include "core/steps/StepList.h"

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
    /// While on (a run plays), the changes are told to the view at most once per frame of
    /// the screen, together; off tells what is pending at once.
    void setDeferred(bool on, int frameMs);

  private:
    void beforeInsert(int first, int last) override {
        flushChanges();
        beginInsertRows({}, first, last);
    }
    void afterInsert() override { endInsertRows(); }
    void beforeRemove(int first, int last) override {
        flushChanges();
        beginRemoveRows({}, first, last);
    }
    void afterRemove() override { endRemoveRows(); }
    void beforeReset() override {
        flushChanges();
        beginResetModel();
    }
    void afterReset() override { endResetModel(); }
    void changed(int first, int last, int firstColumn, int lastColumn) override;
    void selectionChanged() override;
    void flushChanges();

    StepList& steps_;
    std::function<void()> selectionListener_;
    bool deferred_ = false;
    QTimer frame_;
    // The rows and columns changed since the last frame; first row -1 for none.
    int pendingFirst_ = -1, pendingLast_ = -1, pendingFirstColumn_ = 0, pendingLastColumn_ = 0;
    bool pendingSelection_ = false;
};

}  // namespace quorvin
