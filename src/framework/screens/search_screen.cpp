/*
 * Connects a search dialog's two buttons, so the first runs the derived class's own ok() and the
 * second answers a cancel and releases the dialog.
 */
#include "framework/screens/search_screen.h"

#include "framework/screens/ok_cancel_buttons.h"

#include <QKeySequence>
#include <QToolButton>

namespace deruriro::framework {

void SearchScreen::wireOkCancel(QToolButton* ok, QToolButton* cancel)
{
    setOkCancel(ok, cancel);
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ok, &QToolButton::clicked, this, &SearchScreen::ok);
    connect(cancel, &QToolButton::clicked, this, &SearchScreen::cancel);
}

} // namespace deruriro::framework
