/*
 * Puts two captions and two line edits in one row and copies the start's text to the end on a
 * right click. The captions reach the copy through the event filter; the end has that filter and
 * also its rightClick hook, which serves the input gate.
 */
#include "framework/screens/range_row.h"

#include "framework/screens/plain_controls.h"

#include <QEvent>
#include <QHBoxLayout>

namespace deruriro::framework {

RangeRow::RangeRow(QWidget* container, SLabel* fromLabel, QLineEdit* begin, SLabel* toLabel, QLineEdit* end,
                   FrameworkInput* endInput)
    : QObject(container), begin_(begin), end_(end)
{
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fromLabel);
    layout->addWidget(begin);
    layout->addWidget(toLabel);
    layout->addWidget(end);
    for (QWidget* w : {static_cast<QWidget*>(fromLabel), static_cast<QWidget*>(toLabel), static_cast<QWidget*>(end)})
        w->installEventFilter(this);
    endInput->rightClick = [this] { copyBeginToEnd(); };
}

bool RangeRow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && watched != begin_) {
        copyBeginToEnd();
        // Consuming the event keeps the line edit's own context menu from opening after the copy.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace deruriro::framework
