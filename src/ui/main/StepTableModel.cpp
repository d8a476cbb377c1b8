#include "ui/main/StepTableModel.h"

#include "ui/controls/SystemColors.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <algorithm>

namespace quorvin {

StepTableModel::StepTableModel(StepList& steps, QObject* parent)
    : QAbstractTableModel(parent), steps_(steps) {
    steps_.setObserver(this);
    frame_.setSingleShot(true);
    connect(&frame_, &QTimer::timeout, this, [this] { flushChanges(); });
}

StepTableModel::~StepTableModel() {
    steps_.setObserver(nullptr);
}

const char* StepTableModel::columnTitle(int column) {
    return kColumnTitles[static_cast<std::size_t>(column)];
}

int StepTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : steps_.count();
}

int StepTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant StepTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= steps_.count()) return {};
    const Step& step = steps_.at(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString::fromStdString(step.cells[index.column()]);
        case Qt::CheckStateRole:
            if (index.column() == ColNumber) return step.checked ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::ForegroundRole:
            return controls::toQColor(step.foreColor);
        case Qt::TextAlignmentRole:
            return static_cast<int>(index.column() == ColNumber ? Qt::AlignLeft | Qt::AlignVCenter
                                                                : Qt::AlignCenter);
        default:
            return {};
    }
}

QVariant StepTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(kColumnTitles[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>(section == ColNumber ? Qt::AlignLeft | Qt::AlignVCenter
                                                     : Qt::AlignCenter);
    }
    return {};
}

bool StepTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != ColNumber) {
        return false;
    }
    steps_.setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags StepTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ColNumber) f |= Qt::ItemIsUserCheckable;
    return f;
}

void StepTableModel::setDeferred(bool on, int frameMs) {
    frame_.setInterval(frameMs);
    if (deferred_ == on) return;
    deferred_ = on;
    if (!on) flushChanges();
}

void StepTableModel::changed(int first, int last, int firstColumn, int lastColumn) {
    if (!deferred_) {
        Q_EMIT dataChanged(index(first, firstColumn), index(last, lastColumn));
        return;
    }
    if (pendingFirst_ < 0) {
        pendingFirst_ = first;
        pendingLast_ = last;
        pendingFirstColumn_ = firstColumn;
        pendingLastColumn_ = lastColumn;
    } else {
        pendingFirst_ = std::min(pendingFirst_, first);
        pendingLast_ = std::max(pendingLast_, last);
        pendingFirstColumn_ = std::min(pendingFirstColumn_, firstColumn);
        pendingLastColumn_ = std::max(pendingLastColumn_, lastColumn);
    }
    if (!frame_.isActive()) frame_.start();
}

void StepTableModel::selectionChanged() {
    if (!deferred_) {
        if (selectionListener_) selectionListener_();
        return;
    }
    pendingSelection_ = true;
    if (!frame_.isActive()) frame_.start();
}

void StepTableModel::flushChanges() {
    frame_.stop();
    if (pendingFirst_ >= 0) {
        // Rows removed meanwhile are not told about.
        const int last = std::min(pendingLast_, steps_.count() - 1);
        if (pendingFirst_ <= last) {
            Q_EMIT dataChanged(index(pendingFirst_, pendingFirstColumn_),
                               index(last, pendingLastColumn_));
        }
        pendingFirst_ = -1;
    }
    if (pendingSelection_) {
        pendingSelection_ = false;
        if (selectionListener_) selectionListener_();
    }
}

}  // namespace quorvin
