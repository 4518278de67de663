/*
 * Draws a numeric cell as a check box and writes 1 or 0 back to the model when an editable cell is
 * toggled.
 */
#include "framework/screens/number_tick_delegate.h"

#include "framework/screens/check_cell_event.h"
#include "framework/screens/check_cell_paint.h"

namespace deruriro::framework {

void NumberTickDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The base has put the number in as text; it is cleared so that the digit does not reach the
    // painting.
    cell.text.clear();
    paintCentredCheck(painter, cell, index.data(Qt::EditRole).toDouble() != 0, index.flags() & Qt::ItemIsEditable);
}

bool NumberTickDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (!(index.flags() & Qt::ItemIsEditable))
        return false;
    switch (checkCellEvent(event, option.rect)) {
    case CheckCellEvent::Swallow: return true;
    case CheckCellEvent::Ignore: return false;
    case CheckCellEvent::Toggle: break;
    }
    // A cell holding 3 counts as ticked: the first toggle writes 0, the next 1, and the 3 does not
    // return.
    return model->setData(index, QVariant(index.data(Qt::EditRole).toDouble() != 0 ? 0.0 : 1.0), Qt::EditRole);
}

} // namespace deruriro::framework
