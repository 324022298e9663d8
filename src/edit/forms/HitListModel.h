#pragma once

#include "edit/DocumentHits.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>

#include <vector>

namespace quillet {

class DocumentView;

// A hit of Find in All Documents: the window it was found in (null once that window is gone) and
// the hit in its text.
struct ListedHit {
    QPointer<DocumentView> window;
    QString caption;
    TextEncoding encoding;
    LineHit hit;
};

// The hits as rows: the window's caption, the line number and the line's text. The text decodes
// when a row is shown, so a long list fills at once.
class HitListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { CaptionColumn, LineColumn, TextColumn, ColumnCount };
    // The hit's place in the shown text, as a QPoint(start, length) in UTF-16 units.
    static constexpr int MarkRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setHits(std::vector<ListedHit> hits);
    const ListedHit& hit(int row) const { return hits_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ListedHit> hits_;
};

// Paints a line's text with its hit on the selection's colours.
class MarkedHitDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace quillet
