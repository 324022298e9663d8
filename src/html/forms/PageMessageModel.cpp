/*
 * Presents a page check's messages to a view through rows_, which holds for each row the position
 * of its message in the marks' list. show() fills rows_, and data() goes through it to the marks
 * on each call, so line and column are read fresh. rows_ does not follow later changes to the
 * message list, so show() has to run again after them.
 */
#include "html/forms/PageMessageModel.h"

#include "html/forms/PageCheckMarks.h"

#include <QBrush>

namespace quillet {

void PageMessageModel::show(PageCheckMarks* marks, const IgnoredKinds& ignored) {
    beginResetModel();
    marks_ = marks;
    // With three messages of kinds a, b and a, and a ignored, rows_ becomes {1}: row 0 stands for
    // message 1.
    rows_.clear();
    if (marks)
        for (std::size_t index = 0; index < marks->messages().size(); ++index)
            if (!ignored.contains(marks->messages()[index].key))
                rows_.push_back(index);
    endResetModel();
}

void PageMessageModel::placesMoved() {
    // An empty table has no last row, so there would be no valid range to announce.
    if (!rows_.empty())
        emit dataChanged(index(0, LineColumn), index(rowCount() - 1, ColumnColumn));
}

int PageMessageModel::rowCount(const QModelIndex& parent) const {
    // marks_ turns null when the marks are destroyed while rows_ keeps its entries, so the count
    // must test both.
    return parent.isValid() || !marks_ ? 0 : static_cast<int>(rows_.size());
}

int PageMessageModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PageMessageModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !marks_ || index.row() >= rowCount())
        return {};
    const std::size_t message = messageIndex(index.row());
    const PageMessage& shown = marks_->messages()[message];
    if (role == Qt::ForegroundRole && index.column() == LevelColumn &&
        shown.level == PageMessageLevel::Error)
        return QBrush(Qt::red);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case LineColumn:
        return static_cast<qlonglong>(marks_->place(message).line);
    case ColumnColumn:
        return static_cast<qlonglong>(marks_->place(message).column);
    case LevelColumn:
        return QLatin1String(levelName(shown.level));
    default:
        return QString::fromStdString(shown.text);
    }
}

QVariant PageMessageModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case LineColumn:
        return QStringLiteral("Line");
    case ColumnColumn:
        return QStringLiteral("Column");
    case LevelColumn:
        return QStringLiteral("Level");
    default:
        return QStringLiteral("Message");
    }
}

} // namespace quillet
