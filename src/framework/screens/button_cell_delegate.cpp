/*
 * Paints a grid cell as a raised, enabled push button with the delegate's caption, ignoring the
 * index and so the cell's own data.
 */
#include "framework/screens/button_cell_delegate.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>

namespace deruriro::framework {

void ButtonCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    QStyleOptionButton button;
    // One pixel is left free on each side, so neighbouring buttons do not touch.
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = caption_;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    const QWidget* view = option.widget;
    (view ? view->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &button, painter, view);
}

} // namespace deruriro::framework
