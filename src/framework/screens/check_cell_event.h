// What an event on a grid's tick cell means, the same in every grid that has one: a left click
// released inside the cell or Space ticks or clears it, a double-click is swallowed so it opens no
// editor, anything else is left to the grid.
#pragma once
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>

namespace deruriro::framework {

enum class CheckCellEvent { Toggle, Swallow, Ignore };

inline CheckCellEvent checkCellEvent(const QEvent* event, const QRect& cell)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* click = static_cast<const QMouseEvent*>(event);
        return click->button() == Qt::LeftButton && cell.contains(click->position().toPoint()) ? CheckCellEvent::Toggle
                                                                                                : CheckCellEvent::Ignore;
    }
    case QEvent::MouseButtonDblClick: return CheckCellEvent::Swallow;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Select ? CheckCellEvent::Toggle : CheckCellEvent::Ignore;
    }
    default: return CheckCellEvent::Ignore;
    }
}

} // namespace deruriro::framework
