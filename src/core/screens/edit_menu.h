// The shortcut menu of the four edit commands (cut, copy, paste, select all) acting on one input.
// A command the input does not offer does nothing; the menu never touches any other control.
#pragma once
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace deruriro::core {

// A menu whose actions run the target's own cut, copy, paste and selectAll; `captions` are the
// four texts in that order. The menu belongs to `parent` (or to the caller when null).
QMenu* makeEditMenu(QWidget* target, const QStringList& captions, QWidget* parent = nullptr);

// The captions of `tool_menu_model`.
QStringList toolMenuCaptions();

// `tool_menu_model`: the menu at the mouse pointer over the control that has the focus; returns
// when the menu closes. Nothing is shown while no control has the focus.
void tool_menu_model();

} // namespace deruriro::core
