/*
 * Shows search hits as a table of window, line and text, with the hit highlighted inside its
 * excerpt. The model converts a hit's byte offsets to character positions and hands them out under
 * MarkRole. The delegate asks for that role, lets the style draw the cell without text, and then
 * paints the text in three parts. Both sides must convert the excerpt in the same encoding, or the
 * highlight would shift.
 */
#include "edit/forms/HitListModel.h"

#include "platform/qt/QtText.h"

#include <QApplication>
#include <QPainter>

namespace quillet {

void HitListModel::setHits(std::vector<ListedHit> hits) {
    beginResetModel();
    // The list is exchanged between the two reset calls, so that attached views drop their old
    // indexes and row counts.
    hits_ = std::move(hits);
    endResetModel();
}

int HitListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: rows belong to the invalid root index, and a valid parent has no
    // children.
    return parent.isValid() ? 0 : static_cast<int>(hits_.size());
}

int HitListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HitListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const ListedHit& listed = hit(index.row());
    const LineHit& line = listed.hit;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case CaptionColumn:
            return listed.caption;
        case LineColumn:
            return static_cast<qlonglong>(line.line);
        default:
            return qs(line.excerpt, listed.encoding);
        }
    }
    if (role == MarkRole && index.column() == TextColumn) {
        const std::string_view excerpt = line.excerpt;
        // The delegate works on a QString, so positions are measured by converting the text before
        // the hit. In UTF-8, é=1 with the hit 1 at byte 3 gives the position 2 and the length 1.
        const auto before = qs(excerpt.substr(0, line.hitOffset), listed.encoding).size();
        const auto marked =
            qs(excerpt.substr(line.hitOffset, line.hitLength), listed.encoding).size();
        // The point is merely a pair here: x is the start of the hit and y its length.
        return QPoint(static_cast<int>(before), static_cast<int>(marked));
    }
    return {};
}

QVariant HitListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case CaptionColumn:
        return QStringLiteral("Window");
    case LineColumn:
        return QStringLiteral("Line");
    default:
        return QStringLiteral("Text");
    }
}

void MarkedHitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QVariant mark = index.data(HitListModel::MarkRole);
    // Cells without a mark, such as those of the other columns, are painted the standard way.
    if (!mark.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QString text = plain.text;
    // The text is saved first and then cleared, so the style draws the background and selection
    // but no text that would show beneath the parts painted below.
    plain.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);

    const QPoint hit = mark.toPoint();
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &plain, option.widget)
                           .adjusted(2, 0, -2, 0);
    const QFontMetrics metrics(option.font);
    const QString before = text.left(hit.x());
    const QString marked = text.mid(hit.x(), hit.y());
    const int markLeft = area.left() + metrics.horizontalAdvance(before);
    const QRect markRect(markLeft, area.top(), metrics.horizontalAdvance(marked), area.height());
    // On a selected row the style has painted the selection background, so the surrounding text
    // takes the matching colour.
    const QColor textColour = option.palette.color(
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    const auto flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // The view goes on using this painter for other cells, so font and pen are put back at the
    // end.
    painter->save();
    painter->setFont(option.font);
    painter->fillRect(markRect, option.palette.brush(QPalette::Highlight));
    painter->setPen(textColour);
    painter->drawText(area, flags, before);
    painter->drawText(
        QRect(markRect.right() + 1, area.top(), area.right() - markRect.right(), area.height()),
        flags, text.mid(hit.x() + hit.y()));
    painter->setPen(option.palette.color(QPalette::HighlightedText));
    painter->drawText(markRect, flags, marked);
    painter->restore();
}

} // namespace quillet
