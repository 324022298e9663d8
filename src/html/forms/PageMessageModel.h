#pragma once

#include "html/PageCheckSettings.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <vector>

namespace quillet {

class PageCheckMarks;

// The shown messages of a window's last check as rows: line, column, level and message. The line
// and column are where the spot is now, as the text has been edited since.
class PageMessageModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LineColumn, ColumnColumn, LevelColumn, MessageColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The marks' messages whose kind is not ignored; none without marks.
    void show(PageCheckMarks* marks, const IgnoredKinds& ignored);
    // The index of the row's message among the marks' messages.
    std::size_t messageIndex(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    // The places shown may have moved.
    void placesMoved();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QPointer<PageCheckMarks> marks_;
    std::vector<std::size_t> rows_;
};

} // namespace quillet
