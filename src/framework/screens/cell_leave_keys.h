// When typing in an open grid cell ends: the keys that leave the cell, which its check must see
// before the grid moves on, and the focus moves that only lend the focus for a while or take it by
// a click that landed on nothing focusable.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace deruriro::framework {

// Tab, Backtab, Enter and the up and down arrows, without Ctrl, Alt or Meta.
inline bool keyLeavesCell(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

// A message box or a pick window takes the focus for a while: the cell stays open.
inline bool focusOnlyLent(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// A click on what takes no focus (a toolbar button, the form's blank) hands the focus to the window
// around the screen, which would close the cell unchecked: the cell stays open and takes the focus
// back, so a Save clicked next still checks it. Asked while the focus moves, after the taker holds it.
inline bool focusTakenByClickAround(const QWidget& editor, Qt::FocusReason reason)
{
    const QWidget* taker = QApplication::focusWidget();
    return reason == Qt::MouseFocusReason && taker && taker != &editor && taker->isAncestorOf(&editor);
}

} // namespace deruriro::framework
