/*
 * Draws a tick cell in two layers with the view's style, or the application's when there is no
 * view.
 */
#include "framework/screens/check_cell_paint.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace deruriro::framework {

void paintCentredCheck(QPainter* painter, const QStyleOptionViewItem& cell, bool ticked, bool enabled)
{
    const QWidget* view = cell.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    // The item is drawn first, since its background would otherwise cover the box.
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    QStyleOptionViewItem box = cell;
    box.rect = QStyle::alignedRect(cell.direction, Qt::AlignCenter,
                                   QSize(style->pixelMetric(QStyle::PM_IndicatorWidth, &cell, view),
                                         style->pixelMetric(QStyle::PM_IndicatorHeight, &cell, view)),
                                   cell.rect);
    // The incoming state may already carry On or Off, so both are cleared before one is set.
    // `cell` itself stays unchanged, as `box` is a copy.
    box.state &= ~(QStyle::State_On | QStyle::State_Off);
    box.state |= ticked ? QStyle::State_On : QStyle::State_Off;
    if (!enabled)
        box.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, view);
}

} // namespace deruriro::framework
